#pragma once

#include <memory>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"

namespace Zuv_Tutorials {

// The names of the hand's clips.
enum class FingerAnimations {
  Tap_Down,
  Tap,
  Tap_Up,
  Tap_Down_Idle,
  Idle,
  Zoom_In,
  Zoom_Out,
  Double_Tap,
  Tap_Scaling,
  Point_Up,
  Point_Down,
  Point_Left,
  Point_Right,
  Swipe_Up,
  Swipe_Down,
  Swipe_Left,
  Swipe_Right,
  Swipe_Up_Stationary,
  Swipe_Down_Stationary,
  Swipe_Left_Stationary,
  Swipe_Right_Stationary,
  Twist_ClockWise,
  Twist_AntiClockWise,
  Shake,
  Clean,
  Wipe,
  Circle_ClockWise,
  Circle_CounterClockWise,
  None,
};

// The hand that shows a child where to touch. FingerManager lends it to one tutorial at a time.
class Finger final : public Component {
 public:
  static void Describe(Schema<Finger>& schema);

  const Ref<Skeleton>& skeleton() const { return skeleton_; }

  bool isAvaliable() const { return avaliable_; }
  void Occupy() { avaliable_ = false; }
  // Keeps the borrower alive until the release, so that a hint which nobody holds still plays to its end.
  void LendTo(std::shared_ptr<void> borrower) { borrower_ = std::move(borrower); }
  void Release();

  void Show() { object().set_active(true); }
  void Hide() { object().set_active(false); }
  void Pause() { skeleton_->set_time_scale(0); }
  void Resume() { skeleton_->set_time_scale(1); }

  // With a second clip the first plays once, and `loop` is for the second.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
  void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);
  void SetScale(float scale) { object().set_local_scale(scale); }
  void SetScale(Vec3 scale) { object().set_local_scale(scale); }
  void SetEulerAngle(Vec3 degrees) { object().set_angles(degrees); }
  void MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback);
  // For older callers; it changes nothing. A gesture's SetParent keeps the finger on a moving object.
  void SetAttachToObject(const Ref<SceneObject>& /*target*/, float /*directionSpeed*/) {}

 private:
  Ref<Skeleton> skeleton_;
  bool avaliable_ = true;
  std::shared_ptr<void> borrower_;
};

}  // namespace Zuv_Tutorials
