/*
 * Carries a draggable piece's look through its states: size, sprite sorting, turn and finger
 * hints. OnFirstFrame records how the piece started, and the ReturnDefault methods and
 * SetDefaultScele restore from that record, so they have nothing to go by before the first frame.
 * SetState only picks a size to ease towards, and OnFrame does the easing. The hint methods differ
 * just in gesture, passes and scale, and meet in PlayFinger.
 */
#include "game/toolkit/drag/drag_piece.h"

#include "engine/graphics/sprite_view.h"
#include "game/shell/static_params.h"
#include "game/toolkit/drag/drop_target.h"
#include "game/toolkit/hints/gestures.h"

namespace {

// Each frame the size covers this times the frame's time of the way that is left.
constexpr float kSizeSpeed = 2;

// The hint hand on a piece: tilted, and a little larger than elsewhere.
constexpr float kFingerScale = 1.2f, kSmallFingerScale = 0.7f;
constexpr Vec3 kFingerTilt{0, 0, 25};
constexpr int kTapPasses = 3, kSwipePasses = 4;
// A swipe up begins this far above the piece.
constexpr float kSwipeRise = 2;

}  // namespace

void DragGame_Child::Describe(Schema<DragGame_Child>& schema) {
  schema.Field("number", &DragGame_Child::number);
  schema.Field("objValue", &DragGame_Child::objValue);
  schema.Field("childDrageblType", &DragGame_Child::childDrageblType);
  schema.Field("dragOrderInLayer", &DragGame_Child::dragOrderInLayer);
  schema.Field("isNeedChangeSortingLayer", &DragGame_Child::isNeedChangeSortingLayer);
  schema.Field("dragSortingLayerName", &DragGame_Child::dragSortingLayerName);
  schema.Field("isNeedChangeSize", &DragGame_Child::isNeedChangeSize);
  schema.Field("size_Default", &DragGame_Child::size_Default);
  schema.Field("size_Drag", &DragGame_Child::size_Drag);
  schema.Field("size_End", &DragGame_Child::size_End);
  schema.Field("isNeedChangeRotate", &DragGame_Child::isNeedChangeRotate);
}

void DragGame_Child::OnFirstFrame() {
  defaultRotation = object().rotation().z;
  defaultScale = object().local_scale();
  defaultParent = object().parent();
  defaultPosition = object().xy();
  // Replaces the size_Default that came from the scene: the home size is whatever x scale the
  // piece starts with.
  size_Default = defaultScale.x;
  list_orderParams.clear();
  for (const Ref<SpriteView>& sprite : object().GetAllBelow<SpriteView>(Among::All)) {
    list_orderParams.push_back({sprite->order(), sprite, sprite->layer()});
  }
  // Without this the target would still be 1, and a piece that starts at scale 0.5 would grow on
  // its own.
  if (isNeedChangeSize) size_CurrentTarget_ = size_Default;
}

void DragGame_Child::OnFrame() {
  if (!isNeedChangeSize) return;
  // With a target of 1.5, a scale of 1 and a frame of 0.02 s, the factor is 0.04 and the new scale
  // 1.02. The steps shrink as the piece nears its target. Only x is read, so a piece with unequal
  // scales is eased by its x alone.
  object().set_local_scale(Lerp(object().local_scale().x, size_CurrentTarget_, kSizeSpeed * Time::delta()));
}

void DragGame_Child::SetState(DragGame_Child_State state) {
  switch (state) {
    case DragGame_Child_State::defaultState:
    case DragGame_Child_State::dropWrong:
      size_CurrentTarget_ = size_Default;
      break;
    case DragGame_Child_State::dropCorrect:
      size_CurrentTarget_ = size_End;
      break;
    case DragGame_Child_State::drag:
      size_CurrentTarget_ = size_Drag;
      break;
    default:
      // Leaves before currentState is set, so an unknown state changes neither the size nor the
      // state.
      return;
  }
  currentState = state;
}

void DragGame_Child::SetTemp_OrderInLayer() {
  for (const OrdersLayerParams& each : list_orderParams) {
    // Adding one amount to each keeps the sprites' order among themselves: with 100, orders 3 and
    // 5 become 103 and 105. A sprite that has gone since the first frame is skipped.
    if (each.currentSprite) each.currentSprite->set_order(each.currentSprite->order() + dragOrderInLayer);
  }
}

void DragGame_Child::SetTemp_SortingLayer() {
  if (!isNeedChangeSortingLayer) return;
  const SortingLayer lifted = SortingLayer::Named(dragSortingLayerName);
  for (const OrdersLayerParams& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->set_layer(lifted);
  }
}

void DragGame_Child::ReturnDefault_OrderInLayer() {
  for (const OrdersLayerParams& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->set_order(each.defaultOrderInLayer);
  }
}

void DragGame_Child::ReturnDefault_SortingLayer() {
  // The same switch guards the lift, so a layer that was never changed here is not written either.
  if (!isNeedChangeSortingLayer) return;
  for (const OrdersLayerParams& each : list_orderParams) {
    if (each.currentSprite) each.currentSprite->set_layer(each.defaultSortingLayerName);
  }
}

void DragGame_Child::SetDefaultScele() { object().set_local_scale(defaultScale); }

void DragGame_Child::DropCorret(const Ref<DragGame_Parent>& target) {
  // Sets the state alone. The size to ease towards stays as it is, since only SetState picks
  // size_End.
  currentState = DragGame_Child_State::dropCorrect;
  if (!isNeedChangeRotate) return;
  Log::Info("Rotate");
  Start(StaticParams::Rotate(&object(), &target->object()));
}

void DragGame_Child::DropCorretBack(const Ref<DragGame_Child>& piece) {
  currentState = DragGame_Child_State::defaultState;
  // The angle comes from the home point of the piece passed in, while the object that turns is
  // this one. With no home point the state still changes, but nothing turns.
  if (isNeedChangeRotate && piece->defaultPlace) Start(StaticParams::Rotate(&object(), piece->defaultPlace));
}

void DragGame_Child::PlayFinger(Zuv_Tutorials::FingerTutorial hint, int passes, float scale) {
  // The handles share one hint, so the stored one can stop or pause what is played below. The hint
  // it replaces is not stopped here.
  fingerTutorial = hint.SetLoops(passes);
  if (const Ref<Zuv_Tutorials::Finger> finger = hint.GetFinger()) {
    finger->SetScale(scale);
    finger->SetEulerAngle(kFingerTilt);
  }
  hint.Play();
}

void DragGame_Child::PlayFingerTap() { PlayFinger(FingerTutorial(Tap(object())), kTapPasses, kFingerScale); }

void DragGame_Child::PlayFingerTutorial() { PlayFinger(FingerTutorial(Tap(object())), kTapPasses, kSmallFingerScale); }

void DragGame_Child::PlayFingerSwipeUp() {
  const Vec3 above = object().position() + Vec3(0, kSwipeRise, 0);
  // The depth is dropped: a piece at (1, -3, 5) gets its swipe from (1, -1, 0).
  PlayFinger(FingerTutorial(Swipe(Vec3(above.x, above.y, 0), Directions::Up, 0)), kSwipePasses, kFingerScale);
}
