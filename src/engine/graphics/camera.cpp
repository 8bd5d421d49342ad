/*
 * Maps between the screen's pixels and the world for an orthographic camera. Enabled cameras join
 * a roster, from which main() and all() read. screen_to_world() is worked out afresh from the
 * object's placement, the size and the screen, and view() and the inverse mapping build on it.
 */
#include "engine/graphics/camera.h"

#include "engine/device/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Keeps a size of zero or less from giving a flat transform, which could not be inverted.
constexpr float kMinSize = 0.001f;

bool IsTaggedMain(const Camera& camera) { return camera.object().tag() == "MainCamera"; }

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("size", &Camera::size_);
  schema.Field("background", &Camera::background_);
  // Whatever measures the view when it is created finds the camera running.
  schema.ExecutionOrder(-100);
}

Ref<Camera> Camera::main() {
  Camera* best = nullptr;
  Roster<Camera>::ForEach([&](Camera& camera) {
    // A tagged camera replaces an untagged one, but never another tagged one, so the first of its
    // kind stays.
    if (!best || (IsTaggedMain(camera) && !IsTaggedMain(*best))) best = &camera;
  });
  return best;
}

std::vector<Ref<Camera>> Camera::all() {
  std::vector<Ref<Camera>> cameras;
  Roster<Camera>::ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
  return cameras;
}

float Camera::aspect() const { return Screen::aspect(); }

Rect Camera::view() const { return screen_to_world().Bounds(Rect::Between({}, Screen::size())); }

// One pixel to the right is a step of 2 * size / screen height: 10.8 / 1080 = 0.01 units. Up is
// that step turned a quarter anticlockwise, so the object's scale and mirroring leave no skew. The
// last move puts the screen's centre on the object.
Affine Camera::screen_to_world() const {
  const Vec2 right = Vec2(object().placement().right);
  const Vec2 across =
      (right == Vec2() ? Vec2(1, 0) : glm::normalize(right)) * (2 * std::max(size_, kMinSize) / Screen::size().y);
  return Affine{across, {-across.y, across.x}, object().xy()} * Affine::Move(-Screen::size() / 2.f);
}

void Camera::OnEnabled() { Roster<Camera>::Join(*this); }
void Camera::OnDisabled() { Roster<Camera>::Leave(*this); }

}  // namespace engine
