#pragma once

#include "engine/prelude.h"

// Eases the camera beside it towards a point or a followed object, and towards a size.
class CameraController final : public Component {
 public:
  static void Describe(Schema<CameraController>& schema);

  // The one created last.
  static Ref<CameraController> instance() { return *instance_; }

  // A whole move in one call: allows it, and sets the point, the size and both rates.
  void EaseTo(Vec2 target, float size, float speed = 2);
  // The same, with the size grown where the screen is too narrow to show `half_width` either side of the point.
  void EaseToHold(Vec2 target, float size, float half_width, float speed = 2);

  // Nothing moves or zooms until this is allowed.
  void AllowMove(bool allowed) { moveAllowed_ = allowed; }
  // An object gives the point where it stands now. The point is not used while following.
  void SetTarget(Vec2 target) { posTarget_ = target; }
  void SetTarget(float x, float y) { SetTarget(Vec2(x, y)); }
  void SetTarget(const Ref<SceneObject>& target) { SetTarget(target->xy()); }
  void SetTarget(std::string_view name);
  void SetScale(float size) { targetScale_ = size; }
  // Each frame covers this times the frame's time of the way that is left.
  void SetSpeedMove(float speed) { speedMove_ = speed; }
  void SetSpeedScale(float speed) { speedScale_ = speed; }

  void SetFollow(Ref<SceneObject> target);
  // Goes on to where the followed object is now.
  void StopFollow();
  bool IsCameraInMoveNow() const;

  void OnCreated() override;
  void OnLateFrame() override;

 private:
  static inline Slot<Ref<CameraController>> instance_;

  bool moveAllowed_ = false, needFollow_ = false, isInMoveNow_ = false;
  Vec2 posTarget_{0};
  Ref<SceneObject> trFollowFarget_;
  float targetScale_ = 0, speedMove_ = 1, speedScale_ = 1;
};
