/*
 * Small components that move the backdrop, answer touches and fit the camera to the screen.
 * Parallax and EndlessRow work from where the camera ends up in a frame, so their execution order
 * matters: Parallax runs at 1000 and EndlessRow at 1001.
 */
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
  // Left is taken in the cloud's own rotation, so turning the object turns its drift.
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

// With follow 0.5 and a camera 10 units from its start, the object stands 5 from its own.
// Measuring from the start keeps rounding errors from adding up.
void Parallax::OnLateFrame() { object().set_xy(start_ + (Camera::main()->object().xy() - cameraStart_) * follow_); }

void EndlessRow::Describe(Schema<EndlessRow>& schema) {
  schema.Field("span", &EndlessRow::span_);
  schema.ExecutionOrder(kAfterTheCamera + 1);
}

// With span 60 and the camera at x 100, a piece at 65 lies below 70 and moves to 125. The loops
// repeat the step when the camera has jumped several spans.
void EndlessRow::OnLateFrame() {
  const Ref<Camera> camera = Camera::main();
  if (!camera || span_ <= 0) return;
  const float middle = camera->object().xy().x, half = span_ / 2;
  for (const Ref<SceneObject>& piece : object().children()) {
    Vec2 at = piece->xy();
    while (at.x < middle - half) at.x += span_;
    while (at.x > middle + half) at.x -= span_;
    if (at != piece->xy()) piece->set_xy(at);
  }
}

void Funn_elements::OnPointerDown() {
  Get<Animator>()->Play(check_ ? "anim 0" : "anim");
  if (name() == "Lampa") check_ = !check_;
}

void BaseView::OnFirstFrame() {
  if (LogScreenShape() == ScreenShape::Narrow) Get<Camera>()->set_size(kNarrowViewSize);
}
