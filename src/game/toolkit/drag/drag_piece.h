#pragma once

#include "engine/graphics/sorting_layer.h"
#include "engine/prelude.h"
#include "game/toolkit/hints/finger_tutorial.h"

namespace engine {
class SpriteView;
}
class DragGame_Parent;

// Where a piece is in its game.
enum class DragGame_Child_State {
  defaultState,  // at home, or flying home
  dropCorrect,   // placed on a target
  drag,          // held
  dropWrong,     // no driver sets it
};
// What kind of piece it is; the engine does not ask.
enum class ChildDrageblType { noType, cloth, head };

// A piece of a drag-and-drop game (see drag_game.h): a coin, a picture piece, a garment. It remembers where it
// started, how its sprites were sorted and how big it was, lifts itself above the scene while it is carried, and can
// show a finger hint on itself.
class DragGame_Child final : public Component {
 public:
  // How one sprite of the piece was sorted when the piece started.
  struct OrdersLayerParams {
    int defaultOrderInLayer = 0;
    Ref<SpriteView> currentSprite;
    SortingLayer defaultSortingLayerName;
  };

  static void Describe(Schema<DragGame_Child>& schema);

  // From the scene. A target accepts the piece whose number is its own; the value is the scene's (a coin's worth).
  int number = 0;
  int objValue = 0;
  ChildDrageblType childDrageblType = ChildDrageblType::noType;
  // Added to the sprites' orders while the piece is lifted; with isNeedChangeSortingLayer they also move to that layer.
  int dragOrderInLayer = 100;
  bool isNeedChangeSortingLayer = false;
  std::string dragSortingLayerName;
  // With isNeedChangeSize the piece eases each frame towards the size of its state (SetState).
  bool isNeedChangeSize = false;
  float size_Default = 1, size_Drag = 1, size_End = 1;
  // A placed piece turns to its target's angle, and one pushed off turns back to its defaultPlace's.
  bool isNeedChangeRotate = false;

  DragGame_Child_State currentState = DragGame_Child_State::defaultState;
  // It sits on a target.
  bool placed = false;
  // It is flying home, and can be neither picked up nor tapped.
  bool busyBack = false;
  // It sits where a driver put it; the finger hints pass it by.
  bool isDrag = false;
  // For scenes that move pieces with steps of their own.
  bool isInMoveNow = false;
  StepsHandle currentCoroutine;

  // Recorded when the piece starts.
  Vec2 defaultPosition{0};
  Ref<SceneObject> defaultParent;
  Vec3 defaultScale{1};
  // The z of the rotation quaternion.
  float defaultRotation = 0;
  std::vector<OrdersLayerParams> list_orderParams;
  // A home point for a garment that is pushed off its wearer; the replacing driver sets it at each pick-up.
  Ref<SceneObject> defaultPlace;

  // The hint last shown on this piece.
  Zuv_Tutorials::FingerTutorial fingerTutorial;

  float size_CurrentTarget() const { return size_CurrentTarget_; }
  void set_size_CurrentTarget(float size) { size_CurrentTarget_ = size; }

  // Also sets the size to ease towards.
  void SetState(DragGame_Child_State state);

  // Each call adds dragOrderInLayer again; ReturnDefault_OrderInLayer puts back the recorded orders exactly.
  void SetTemp_OrderInLayer();
  void SetTemp_SortingLayer();
  void ReturnDefault_OrderInLayer();
  void ReturnDefault_SortingLayer();
  void SetDefaultScele();

  // Placed on the target, or back to the default state; with isNeedChangeRotate either also turns the piece.
  void DropCorret(const Ref<DragGame_Parent>& target);
  void DropCorretBack(const Ref<DragGame_Child>& piece);

  // Finger hints on the piece. Each starts a new one and keeps it in fingerTutorial.
  void PlayFingerTap();
  void PlayFingerTutorial();
  void PlayFingerSwipeUp();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void PlayFinger(Zuv_Tutorials::FingerTutorial hint, int passes, float scale);

  float size_CurrentTarget_ = 1;
};
