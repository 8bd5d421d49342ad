#include "game/toolkit/camera_controller.h"

#include "engine/graphics/camera.h"

namespace {

constexpr float kCameraZ = -10;
constexpr float kArrivedWithin = 0.1f;

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
  schema.Field("moveAllowed", &CameraController::moveAllowed_);
  schema.Field("posTarget", &CameraController::posTarget_);
  schema.Field("needFollow", &CameraController::needFollow_);
  schema.Field("trFollowFarget", &CameraController::trFollowFarget_);
  schema.Field("speedMove", &CameraController::speedMove_);
  schema.Field("speedScale", &CameraController::speedScale_);
}

void CameraController::OnCreated() {
  *instance_ = this;
  targetScale_ = Get<Camera>()->size();
}

void CameraController::EaseTo(Vec2 target, float size, float speed) {
  AllowMove(true);
  SetTarget(target);
  SetScale(size);
  SetSpeedMove(speed);
  SetSpeedScale(speed);
}

void CameraController::EaseToHold(Vec2 target, float size, float half_width, float speed) {
  EaseTo(target, std::max(size, half_width / Get<Camera>()->aspect()), speed);
}

void CameraController::SetTarget(std::string_view name) {
  SetTarget(RequireObject(name));
  Log::Info("({:.1f}, {:.1f})", posTarget_.x, posTarget_.y);
}

void CameraController::SetFollow(Ref<SceneObject> target) {
  trFollowFarget_ = std::move(target);
  needFollow_ = true;
}

void CameraController::StopFollow() {
  SetTarget(trFollowFarget_);
  needFollow_ = false;
}

bool CameraController::IsCameraInMoveNow() const {
  Log::Info("{}", isInMoveNow_);
  return isInMoveNow_;
}

void CameraController::OnLateFrame() {
  if (!moveAllowed_ || (needFollow_ && !trFollowFarget_)) return;
  const Vec2 target = needFollow_ ? trFollowFarget_->xy() : posTarget_;
  object().set_position(Lerp(object().position(), Vec3(target, kCameraZ), speedMove_ * Time::delta()));
  const Ref<Camera> camera = Get<Camera>();
  camera->set_size(Lerp(camera->size(), targetScale_, speedScale_ * Time::delta()));
  isInMoveNow_ = Distance(object().xy(), target) >= kArrivedWithin;
}
