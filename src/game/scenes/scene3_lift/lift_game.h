#pragma once

#include "engine/graphics/world_text.h"
#include "game/prelude.h"
#include "game/toolkit/depth_sorting.h"

class Scene3_Lift_OnButtons;

// The lift game: four groups of guests ride in turn, and the child presses the floor that each asks for. It sits on the
// camera, whose animator shakes the ride.
class Scene3_LiftGame final : public StoryScene {
 public:
  static void Describe(Schema<Scene3_LiftGame>& schema);

  Ref<PlayerController> Jiraffe_mama, Jiraffe_son, Leo_grandpa, Leo_sonController;
  Ref<PlayerController> Dog_grandmaController, Dog_grandpaController, Dog_sonController;
  // The lift's driver, who speaks first in every ride.
  Ref<PlayerController> Pig_grandpaController;

  Ref<WorldText> textCurrentFloorNumber;
  // The doors, with the bool "isOpen".
  Ref<Animator> animLift;
  Ref<SceneObject> cloud;
  Ref<WorldText> textNumber;

  int currentFloor = 1;
  int targetHit = 0;
  // A ride is under way; its right button has been pressed.
  bool isGame = false, isChoiceDone = false;

  Ref<Scene3_Lift_OnButtons> GetCurrentButton() const;
  // While every one of them walks.
  static bool GroupWalkCheck(const std::vector<Ref<PlayerController>>& passengers);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Steps Process();
  Steps SmallGame(Ref<PlayerController> speaker, int target, std::vector<Ref<PlayerController>> passengers);
  Steps LayerWork();
  Steps HelperThing(Ref<Scene3_Lift_OnButtons> button);
  Steps HintLater(Ref<Scene3_Lift_OnButtons> button);

  void ChangeDecoration();
  void ShowCloud();
  void HideCloud();
  // Whether a finger can press the floor buttons.
  void SetButtonsLive(bool live);
  void StartHelperThing(const Ref<Scene3_Lift_OnButtons>& button);
  void ShowFloor(bool shown);
  void OnButtonPressed(Scene3_Lift_OnButtons& button);

  std::vector<Ref<Scene3_Lift_OnButtons>> list_LiftButtonsParams;
  std::vector<Ref<LayerWorker>> list_LayerElements;
  StepsHandle ieHelperThing;
};
