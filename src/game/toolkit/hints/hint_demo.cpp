/*
 * Builds one long FingerTutorial from the objects that the scene supplies and lets input steer it.
 * OnLoaded checks the two lists before OnCreated indexes them, and the tutorial's own update
 * callback then runs Check. Most gestures loop without end, so they give way only when a press
 * calls NextStep, while the last two stop after a counted number of cycles.
 */
#include "game/toolkit/hints/hint_demo.h"

#include "engine/input/input.h"
#include "game/toolkit/hints/finger_manager.h"
#include "game/toolkit/hints/gestures.h"

namespace {

constexpr int kPasses = 1000;
// For the hold this makes 5 cycles of 5 seconds, 25 in all.
constexpr int kCountedCycles = 5;
constexpr float kDragSeconds = 2, kHoldSeconds = 5;

// Returns by value, because SetLoops hands back a reference to the local `gesture`, which is gone
// after the return.
template <class Gesture>
Gesture Endless(Gesture gesture, LoopType type = LoopType::Restart) {
  return gesture.SetLoops(Tween::kEndless, type);
}

}  // namespace

void EXAMPLE::Describe(Schema<EXAMPLE>& schema) {
  schema.Field("array", &EXAMPLE::array).Required();
  schema.Field("array2", &EXAMPLE::array2).Required();
}

void EXAMPLE::OnLoaded() {
  // OnCreated reads array[0], array[1] and array2[0]. With exactly two objects `b` and `end` are
  // the same one.
  if (array.size() < 2 || array2.empty())
    throw std::invalid_argument("\"array\" needs two objects, and \"array2\" one");
}

void EXAMPLE::OnCreated() {
  using enum Directions;
  using enum RotationType;
  FingerManager::Init();
  const Ref<SceneObject> a = array[0], b = array[1], start = array2[0], end = array.back();

  finger = FingerTutorial(
      Endless(Circle(a, ClockWise)), Endless(Circle(a, CounterClockWise)), Endless(Drag(array, kDragSeconds)),
      Endless(DoubleTap(a)), Endless(Drag(array, kDragSeconds), LoopType::Yoyo),
      Endless(Drag(array, kDragSeconds, PathType::CatmullRom)),
      Endless(DragNDrop(array, kDragSeconds, PathType::Linear)),
      Endless(DragNDrop(array, kDragSeconds, PathType::CatmullRom)), Endless(Swipe(start, end)), Endless(Tap(b)),
      Endless(Tap(b, true)), Endless(Swipe(start, end)), Endless(Swipe(start, Left)), Endless(Swipe(start, Right)),
      Endless(Swipe(start, Up)), Endless(Swipe(start, Down)), Endless(Swipe(start, Down, 90)),
      Endless(Shake(a).SetParent(a)), Endless(Twist(a, ClockWise).SetDelay(1)), Endless(Twist(a, CounterClockWise)),
      Endless(Point(a, Right, 45)), Endless(Point(a, Left)), Endless(Point(a, Up)), Endless(Point(a, Down)),
      Wipe(a).SetLoops(kCountedCycles), TapNHold(a, kHoldSeconds).SetLoops(kCountedCycles));
  finger.SetLoops(kPasses).OnUpdate({this, &EXAMPLE::Check}).Play();
}

void EXAMPLE::Check() {
  // A touch counts when it begins: one that rests for a few frames would rush through as many gestures.
  const bool secondFinger = Input::touch_count() > 1 && Input::touch(1).phase == TouchPhase::Began;
  // touch(1) in the line above is read only once the count has shown that a second touch exists.
  if (Input::RightButtonWentDown() || secondFinger) finger.IsPlaying() ? finger.Hide() : finger.Show();
  if (Input::PointerWentDown()) finger.NextStep();
}
