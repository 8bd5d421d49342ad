#pragma once

#include "engine/graphics/world_text.h"
#include "game/prelude.h"
#include "game/scenes/scene5/trolley_thing.h"

// Who lives behind a corridor door. The names are written to the log.
enum class DoorType { nosorog, giraffe, lenivec, bizon, bober, coon, cat, reserved, brulo };

// A door of the corridor. Touched, its sign turns to show who lives there, the resident answers, and the girl says who
// it is. Its nameboard is the second child of its object.
class Scene5_Door final : public Component {
 public:
  static void Describe(Schema<Scene5_Door>& schema);

  // With true, when a door's answer is over.
  static inline StaticEvent<bool> OnFinished;

  DoorType thisDoorType = DoorType::reserved;
  // A door with it gets no hints.
  bool isClichOnDoorDone = false;
  Ref<SceneObject> TableFace;
  Ref<WorldText> currrentTextMeshRoomNumber;
  // What the resident wants, and where it goes.
  Scene5_PodnosParams myWantedThing;
  Ref<SceneObject> myWantedThingTransform;
  Vec2 curNameboardScale{1};
  // Placed in the corridor for this visit.
  bool isUsed = false;
  FingerTutorial fingerTutorial;

  // The whole prop that the door belongs to.
  SceneObject& root() const;

  // The girl is the one who comments.
  void Action(Ref<PlayerController> girl);
  void SetRoomNumber(int number);
  void ShowCurrentFace();
  void GetThing();
  void NameboarsScaling(bool on);
  void NameboardBlink(bool on);
  void PlayFingerTutorial();
  void MakeHelperEffect() {}

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Steps Click(std::string sound, Ref<PlayerController> girl, std::string line);
  Steps Say(Ref<PlayerController> girl, std::string line);
  Steps Fly(Ref<SceneObject> thing, Ref<SceneObject> place);
  void OnTableTurned(SceneObject& turned);
  SceneObject& nameboard() const { return object().child(1); }
};
