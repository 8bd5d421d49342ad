#pragma once

#include "game/prelude.h"
#include "game/scenes/scene12/ingredient.h"
#include "game/toolkit/hints/finger_tutorial.h"

class DragGame_Child;
class DragGame_Parent;

// The ice-cream shop: the family comes to the raccoon's counter one by one, and for each the child serves what the
// thought cloud shows, a cone, an ice cream, a syrup and a decoration, by tapping them. Then the game ends.
class Scene12 : public StoryScene {
 public:
  using DropCorrect = void(DragGame_Child&, DragGame_Parent&);
  using DropCorrectOnePar = void(DragGame_Child&);
  using GameFinished = void();

  static void Describe(Schema<Scene12>& schema);

  static Ref<Scene12> instance() { return *instance_; }

  // What customers may want, filled in the scene. Each part needs one at least.
  std::vector<Ingredient> list_rojok, list_icecream, list_syrup, list_finery;

  Ref<SceneObject> goCloud;
  Ref<Animator> animCloud;
  Ref<PlayerController> racoonController;

  OrderParams currentOrder;
  // The next order is told aloud; a customer's turn runs.
  bool isFirstTalk = true, isSmallGame = false;

  // The armed control: taps, or drags, which the shop itself never arms.
  bool gameEasy = false, game = false;
  // Servings awaited in the armed control; it switches off when none are left.
  int partsLeft = 0;
  bool isGetByName = false;
  std::string nameChild, nameTarget;
  Ref<SceneObject> hit, goDuplicate;
  // A copy is being dragged.
  bool pressed = false;
  Ref<SceneObject> searchRojok;
  Vec3 cameraTarget{0, -1, -10};

  static inline StaticEvent<DragGame_Child&, DragGame_Parent&> OnDropCorrect, OnDropWrong;
  static inline StaticEvent<DragGame_Child&> OnDropCorrectOnePar, OnDropWrongOnePar;
  static inline StaticEvent<> OnGameFinished;

  // The order.
  OrderParams GenerateOrder() const;
  void TurnOffOtherItems();
  // Whether a finger can take any item from the counter.
  void SetItemsLive(bool live);
  // The lamps whose names hold `part` turn green; red; red but the one of `type`.
  static void AllInicatorOn(std::string_view part);
  static void AllInicatorOff(std::string_view part);
  static void IndicatorOn(IngredientType type, std::vector<Ref<SpriteView>>& scratch, std::string_view part);

  // The controls.
  void OverrideParamsEasy(int parts_left, bool by_name, std::string name_part, std::string target);
  void OverrideParams(int parts_left, bool by_name, std::string name_part);
  void UpdateEasy();
  void UpdateHard();
  Steps MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to);
  Steps MoveBack(Ref<SceneObject> moving, Ref<DragGame_Child> home, bool destroy);
  Steps SetLayer(Ref<DragGame_Child> piece);
  void StoreCurrentRojok(const Ref<SceneObject>& cone);
  void SwitchLayerIceCream();
  void PlayFingerTutorial1(const Ref<SceneObject>& target);
  void StopFingerTutorial();

  // The cloud.
  void CloudSetWantedEntity(const Ref<SceneObject>& picture_template);
  void CloudTimeToShowEntity();
  Steps ShowWithThePuff(Ref<SceneObject> picture);
  void CloudHide();

  // The script.
  Steps Game(Ref<PlayerController> customer);
  Steps IeTalkOrder();
  Steps IcecreamEffect(IngredientType type);
  Steps Say(std::string clip);
  Steps IePhraseSkipWaiter();
  void ChancheLayer();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

 protected:
  // Where the older controller differs.

  // The child's tap chooses the stage's ingredient, which the lamps, the effect and the colours then follow.
  virtual bool TapChooses() const { return true; }
  // The place on the cone where a decoration goes.
  virtual bool IsFineryGoal(const SceneObject& part) const { return part.name() == nameTarget; }
  // The ingredient whose effect a stage shows.
  virtual IngredientType EffectOf(const Ingredient& /*wanted*/) const {
    return currentOrder.currentTargetIngredientType;
  }
  virtual void LogDecorationStage() const;
  virtual void Publish() { *instance_ = *this; }
  // The cloud's opening shows its picture.
  virtual bool ShowsPictureOnOpening() const { return true; }

 private:
  static inline Slot<Ref<Scene12>> instance_;

  Steps Process();
  Steps Stage(IngredientBaseType group, const Ingredient& wanted, std::string name_part, std::string target, bool hint);
  Steps HintLater(Ref<SceneObject> target);
  Steps WaitForTelling();
  void HandOver(const Ref<PlayerController>& customer);
  // Zooms in on the counter and the one served, as close as the screen's width allows with `left` in view.
  void FrameCloseView(float left);
  // Holds the whole kiosk and the boy who waits beside it at the opening: a screen too narrow for both draws back.
  void FrameOpening();
  void PutCloudAt(std::string_view point, float scale);
  void StartTutorDelay();

  void OnDropCorrectMet(DragGame_Child& piece, DragGame_Parent& target);
  void OnDropWrongMet(DragGame_Child& piece, DragGame_Parent& target);
  void OnDropCorrectOneParMet(DragGame_Child& piece);
  void OnDropWrongOneParMet(DragGame_Child& piece);
  void OnGameFinishedMet() {}

  // A copy of the template "Scene12/" + the item's name at the item, lifted, which the pointer does not hit; none
  // when the template is missing, which is logged.
  Ref<SceneObject> Duplicate(const SceneObject& item);

  std::vector<Ref<Scene12_Ingredient>> ingredients_;
  std::vector<Ref<SpriteView>> mas_IndicatorIceCreame, mas_IndicatorSirop;
  Ref<SceneObject> cloudEntityPos_, cloudPicture_;
  Ref<Camera> camera_;
  float cameraSpeed_ = 0;
  Zuv_Tutorials::FingerTutorial fingerTutorial;
  StepsHandle delayTutor, telling_;
};
