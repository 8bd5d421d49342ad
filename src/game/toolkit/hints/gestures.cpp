/*
 * Turns the settings of each gesture into a clip for the hand and a tween that times it.
 * ITutorialPrimitive::Play calls DefineAnimation and then CreateTweens, so the constructors only
 * store settings and have no finger to work on. Gestures that stay put get their tween from
 * HoldAt, while those that travel place the finger at its start and move it, and then pass the
 * tween through tParams for callbacks and loops. Clip lengths are read from the FingerUtils slots
 * when a gesture plays, so the slots must be filled by then.
 */
#include "game/toolkit/hints/gestures.h"

#include "engine/animation/tweens.h"

using Zuv_Tutorials::FingerUtils;
using Zuv_Tutorials::Route;
using Zuv_Tutorials::Spot;
using Anim = Zuv_Tutorials::FingerAnimations;

namespace {

// The four clips of a gesture stand in the order of Directions.
Anim Facing(Anim up, Directions direction) {
  // Adds the direction's number to the "up" clip: Left is 2, so Point_Up with Left gives the clip
  // two places after Point_Up. Reordering either enum would pick wrong clips.
  return static_cast<Anim>(static_cast<int>(up) + static_cast<int>(direction));
}

// Equal spans count as sideways.
Directions MainDirection(Vec3 way) {
  // A way of (3, -4) is Down, as 4 > 3, while (3, -3) is Right. No movement at all also gives
  // Right, and z plays no part.
  if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
  return way.x < 0 ? Directions::Left : Directions::Right;
}

// Positions are read once, here, so an object that moves later does not bend the route.
std::vector<Vec3> PositionsOf(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Vec3> positions;
  for (const Ref<SceneObject>& object : objects) positions.push_back(object->position());
  return positions;
}

// Works on a copy of the points, because the gesture uses its route again at every Play and
// SetPathMode may change in between. front() relies on Route refusing an empty list.
Tween Travel(SceneObject& finger, const Route& route, float seconds, PathType type, PathMode mode = PathMode::Full3D) {
  std::vector<Vec3> points = route.points;
  if (mode == PathMode::Flat) {
    for (Vec3& point : points) point.z = 0;
  }
  finger.set_position(points.front());
  return tween::MoveAlong(finger, std::move(points), seconds, type);
}

}  // namespace

Route::Route(std::vector<Vec3> positions) : points(std::move(positions)) {
  // Tests the member, since `positions` has already been moved from.
  if (points.empty()) throw std::invalid_argument("a drag hint needs a position");
}

Route::Route(const std::vector<Ref<SceneObject>>& objects) : Route(PositionsOf(objects)) {}

// With Clock::Game the tap stays on game time even after SetUpdate(true).
Tap::Tap(Spot spot, bool scaleWhileTap)
    : ClipGesture(spot, scaleWhileTap ? Anim::Tap_Scaling : Anim::Tap, FingerUtils::TAP_ANIM_LENGTH, Clock::Game,
                  {.follows = true}) {}

DoubleTap::DoubleTap(Spot spot, bool scaleWhileTap)
    : ClipGesture(spot, Anim::Double_Tap, FingerUtils::DOUBLE_TAP_ANIM_LENGTH, Clock::Game, {.follows = true}),
      scaleWhileTap_(scaleWhileTap) {}

Twist::Twist(Spot spot, RotationType rotationType)
    : ClipGesture(spot, rotationType == RotationType::ClockWise ? Anim::Twist_ClockWise : Anim::Twist_AntiClockWise,
                  FingerUtils::TWIST_ANIM_LENGTH, Clock::AsSet, {.follows = true, .hangsBelow = true}) {}

// Keeps to a parent by hanging the finger below it at Play, not by copying the parent's position
// at each update.
Zoom::Zoom(Spot spot, ZoomType type)
    : ClipGesture(spot, type == ZoomType::In ? Anim::Zoom_In : Anim::Zoom_Out, FingerUtils::ZOOM_ANIM_LENGTH,
                  Clock::AsSet, {.hangsBelow = true}) {}

void Zoom::OnCycleEnded() { Log::Info("Step Complete"); }

Wipe::Wipe(Spot spot) : ClipGesture(spot, Anim::Wipe, FingerUtils::WIPE_ANIM_LENGTH, Clock::AsSet, {.follows = true}) {}

Circle::Circle(Spot spot, RotationType direction)
    : ClipGesture(spot, direction == RotationType::ClockWise ? Anim::Circle_ClockWise : Anim::Circle_CounterClockWise,
                  FingerUtils::CIRCLE_ANIM_LENGTH, Clock::Game, {}) {}

Shake::Shake(Spot spot)
    : ClipGesture(spot, Anim::Shake, FingerUtils::SHAKE_ANIM_LENGTH, Clock::Game, {.follows = true}) {}

Point::Point(Spot spot, Directions direction, float angle)
    : ClipGesture(spot, Facing(Anim::Point_Up, direction), FingerUtils::POINT_ANIM_LENGTH, Clock::Game,
                  {.follows = true}),
      angle_(angle) {}

Tween Point::CreateTweens() {
  // Set at each play, because the finger arrives through SetFinger after construction.
  finger_->SetEulerAngle({0, 0, angle_});
  return ClipGesture::CreateTweens();
}

// A duration of -1 becomes 1000 seconds, but 0 stays 0.
TapNHold::TapNHold(Spot spot, float duration)
    : position_(spot.at), duration_(duration < 0 ? FingerUtils::kInfinity : duration) {
  binding_.follows = true;
}

// The press plays once and the held pose then loops. OnCycleEnded calls this again, so that every
// cycle begins with a press.
void TapNHold::DefineAnimation() { finger_->SetAnimation(Anim::Tap_Down, Anim::Tap_Down_Idle, true); }

Tween TapNHold::CreateTweens() {
  Log::Info("{}", duration_);
  return HoldAt(position_, duration_, Clock::AsSet);
}

Swipe::Swipe(Spot spot, Directions direction, float angle)
    : swipeType_(SwipeType::Position), start_(spot.at), direction_(direction), angle_(angle) {
  binding_.follows = true;
}

// direction_ is worked out from start_ and end_, which must stay declared before it. `follows`
// stays false here, since copying a parent's position at each update would fight the move.
Swipe::Swipe(Spot start, Spot end)
    : swipeType_(SwipeType::Interval), start_(start.at), end_(end.at), direction_(MainDirection(end_ - start_)) {}

// Play calls this too, before CreateTweens, so the angle is cleared first and then set anew.
void Swipe::Kill() {
  finger_->SetEulerAngle({});
  ITutorialPrimitive::Kill();
}

void Swipe::Pause() {
  // The base class pauses only the finger, so the tween that times the swipe has to be stopped
  // here.
  tween_.Pause();
  ITutorialPrimitive::Pause();
}

void Swipe::DefineAnimation() {
  LoopClip(Facing(swipeType_ == SwipeType::Position ? Anim::Swipe_Up : Anim::Swipe_Up_Stationary, direction_));
}

Tween Swipe::CreateTweens() {
  finger_->SetEulerAngle({0, 0, angle_});
  if (swipeType_ == SwipeType::Position) return HoldAt(start_, *FingerUtils::SWIPE_ANIM_LEENGTH, Clock::Game);
  finger_->object().set_position(start_);
  return tParams(tween::Move(finger_->object(), end_, *FingerUtils::SWIPE_ANIM_LEENGTH));
}

Drag::Drag(Route route, float duration, PathType type) : route_(std::move(route)), duration_(duration), type_(type) {}

void Drag::DefineAnimation() { LoopClip(Anim::Tap_Down_Idle); }

Tween Drag::CreateTweens() { return tParams(Travel(finger_->object(), route_, duration_, type_)); }

DragNDrop::DragNDrop(Route route, float duration, PathType type, PathMode mode)
    : route_(std::move(route)), duration_(duration), type_(type), mode_(mode) {}

void DragNDrop::Pause() {
  ITutorialPrimitive::Pause();
  tween_.Pause();
}

void DragNDrop::DefineAnimation() { finger_->SetAnimation(Anim::Tap_Down, Anim::Tap_Down_Idle, false); }

// Joins three steps: a timer for the press, the move, and a timer for the release. With a tap-down
// clip of 0.5 seconds, a duration of 2 and no speed base, a cycle takes 0.5 + 2 + 0.5 = 3 seconds.
// Travel puts the finger on the first point while the steps are being built, so the press already
// happens there.
Tween DragNDrop::CreateTweens() {
  const Action started = Later(&DragNDrop::Started);
  const Tween press = tween::Timer(finger_, *FingerUtils::TAP_DOWN_ANIM_LENGTH).OnStart(started);
  // Ease and speed base belong to the carry alone; the two timers keep their plain length.
  const Tween carry = Travel(finger_->object(), route_, duration_, type_, mode_)
                          .SetEase(ease_)
                          .SetSpeedBased(speedBased_)
                          .OnStart(started)
                          .OnWaypoint(Later(&DragNDrop::PassedWayPoint))
                          .OnComplete([finger = finger_] { finger->SetAnimation(Anim::Tap_Up, Anim::Idle, false); });
  const Tween release = tween::Timer(finger_, *FingerUtils::TAP_DOWN_ANIM_LENGTH);
  // tParams gives the sequence its loops and the remaining callbacks, and the calls after it must
  // stay last to override the rest. Without the null start callback Started would run a third
  // time, and without the linear ease the carry would be eased twice.
  return tParams(TweenSequence(finger_).Append(press).Append(carry).Append(release))
      .OnStart(nullptr)
      .OnPause(Later(&DragNDrop::Paused))
      .SetEase(Ease::Linear)
      .SetSpeedBased(false)
      .SetDelay(0)
      // Game time whatever SetUpdate asked: the sequence's clock runs all three steps.
      .SetUnscaled(false);
}
