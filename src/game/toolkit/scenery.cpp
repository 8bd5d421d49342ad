#include "game/toolkit/scenery.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "game/toolkit/screen_shape.h"

namespace {

constexpr float kCloudsEndX = -90;
constexpr float kNarrowViewSize = 4.6f;
constexpr int kAfterTheCamera = 1000;

}  // namespace

void Clouds::OnFrame() {
  const Vec3 left = object().rotation() * Vec3(-1, 0, 0);
  object().set_position(object().position() + left * speedClouds_ * Time::delta());
  if (object().position().x <= kCloudsEndX) Destroy(object());
}

void Parallax::Describe(Schema<Parallax>& schema) {
  schema.Field("follow", &Parallax::follow_);
  // Whatever moves the camera in its late hook goes first.
  schema.ExecutionOrder(kAfterTheCamera);
}

void Parallax::OnFirstFrame() {
  start_ = object().xy();
  cameraStart_ = Camera::main()->object().xy();
}

void Parallax::OnLateFrame() { object().set_xy(start_ + (Camera::main()->object().xy() - cameraStart_) * follow_); }

void Funn_elements::OnPointerDown() {
  Get<Animator>()->Play(check_ ? "anim 0" : "anim");
  if (name() == "Lampa") check_ = !check_;
}

void BaseView::OnFirstFrame() {
  if (LogScreenShape() == ScreenShape::Narrow) Get<Camera>()->set_size(kNarrowViewSize);
}
