#pragma once

#include "game/prelude.h"
#include "game/scenes/clothing/wish_draw.h"
#include "game/toolkit/drag/drag_game.h"

// The dressing spot: the four come to it one after the other, a thought cloud shows each in the dress and the hat
// that it wishes for, and the child puts a dress and a hat from the two clothes panels on it, by dragging or, in the
// younger child's control, by tapping. Any dress and any hat of the character's own set will do; the wishes steer
// the hints. When all four are dressed the family cheers and the level's photo is taken.
class Scene7 final : public DragGame, public ClothesSets {
 public:
  static void Describe(Schema<Scene7>& schema);
  static Ref<Scene7> instance() { return *instance_; }

  static inline const std::vector<std::string> kWrongLines{"zb-38", "zb-40", "zb-48", "zb-49", "zb-50", "zb-51"};
  static inline const std::vector<std::string> kPraiseLines{"zb-41", "zb-42", "zb-43", "zb-44",
                                                            "zb-45", "zb-46", "zb-47"};

  // From the scene.
  Ref<SceneObject> hatsPanel, dressPanel, clothesPosition, startClothesPosition;
  Ref<SceneObject> buttonToActivateHats, buttonToActivateDress, dressPos, hatsPos;
  std::vector<Ref<SceneObject>> allClouthes, bruloClouthes, marvikClouthes, mamaClouthes, papaClouthes;

  // From a character's call to the spot until a second after it has set off again.
  bool busy = false;
  bool isActiveHatsPanel = false, isActiveDressPanel = false;
  // A panel is open, and nothing has been placed or closed since: the buttons get no hint.
  bool isClickButton = false;
  bool isNeedTalkZuna = true;
  int personCount = 1;
  Ref<PlayerController> currentActivePlayer;
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;
  FingerTutorial fingerTutorial;

  // The panel buttons: each opens its panel and closes the other, or closes its own. Only during a turn.
  void ShowDress();
  void ShowHats();
  void StopFingerTutorial();

  bool IsArrContain(const Entity& garment, const EntityPlayer& wearer) const override;

  bool IsCurrentCloth(const Ref<DragGame_Parent>& target) override;
  bool IsCurrentHead(const Ref<DragGame_Parent>& target) override;
  // A dress or a hat, and only onto the character being dressed.
  bool CheckIsDropCorrect(const Ref<DragGame_Parent>& target, const Ref<SceneObject>& piece) override;
  Steps MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) override;
  Steps MoveBack(Ref<SceneObject> objectToMove) override;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Listen(bool on) override;
  static inline Slot<Ref<Scene7>> instance_;

  Steps Process();
  Steps SmallGame(Ref<PlayerController> character, std::string awayPoint);
  const std::vector<Ref<SceneObject>>& SetOf(FemaleName name) const;
  const std::vector<Ref<SceneObject>>& SetNumbered(int number) const;
  bool Recorded(const Ref<DragGame_Parent>& target, size_t wish) const;

  void EDropCorrect(Ref<DragGame_Child> piece, Ref<DragGame_Parent> target);
  void EDropWrong(Ref<DragGame_Child> piece, Ref<DragGame_Parent> target);
  void DragGame_OnDropWrongNoPar();
  void DragGame_OnHelperSecond();
  void SayWrong();

  void ResetClothesPosition();
  void TogglePanel(bool dress);
  float PanelLift() const;
  void ScheduleButtonHint(float seconds);
  void PlayFingerTutorial();
  // Plays the hand made last, a little smaller and turned to the rail; coming from the left to a target on the right
  // of the screen, if it may be mirrored.
  void PlayFinger(const Ref<SceneObject>& target, bool may_mirror);
  void PlayFingerTutorial1(Ref<SceneObject> marker, Ref<Entity> wish, bool panelOpen, bool wishOn);
  // Whether a garment on the rail lies between its ends, where the hand may show it.
  bool InSight(const Entity& garment) const;
  Ref<Entity> Wish(size_t index) const;
  void DebugRedraw();
};

// Opens the clothes view panel of the scene.
class Scene7_Manager final : public Component {
 public:
  static void Describe(Schema<Scene7_Manager>& schema);
  Ref<SceneObject> clothesViewPanel;
  void ShowClothesViewPanel() {
    if (clothesViewPanel) clothesViewPanel->set_active(true);
  }
};
