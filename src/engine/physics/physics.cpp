/*
 * Finds the collider at a point, under the pointer or along a ray, and sends the trigger and
 * pointer hooks. Point queries go through FrontMost, which weighs depth against reach, while a
 * slanted ray is tested against flat world bounds by Entry. SendPointerMessages builds on
 * AtPointer and keeps in `pointer` what was hovered and pressed, so that a later call can send the
 * matching exit or release.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

struct Pointer {
  Ref<BoxCollider> over, pressed;
};
Slot<Pointer> pointer;

template <class Visit>
void ForEachTouchable(GroupMask groups, Visit visit) {
  Roster<BoxCollider>::ForEach([&](BoxCollider& collider) {
    // The shift binds before the `&`: for group 3 it brings bit 3 of the mask to the bottom, so a
    // mask of 8 lets that group through.
    if (!collider.trigger() && (groups >> collider.group() & 1)) visit(collider);
  });
}

// How far along a ray it enters a box, if it does within `length`.
std::optional<float> Entry(Vec3 origin, Vec3 direction, float length, Vec3 low, Vec3 high) {
  float enter = 0, leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    // A parallel ray would divide by zero below. It lies between the two sides all along or misses
    // the box.
    if (direction[axis] == 0) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
      continue;
    }
    // Where the ray crosses the two sides. From x 0 in direction 1 with length 10, a box from 2 to
    // 5 gives enter 2 and leave 5. An origin inside the box keeps enter at 0.
    const float a = (low[axis] - origin[axis]) / direction[axis], b = (high[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// The front-most at a point, among those whose z lies between the two.
Hit FrontMost(Vec2 point, GroupMask groups, float near_z, float far_z) {
  BoxCollider *front = nullptr, *nearest_grown = nullptr;
  float front_reach = 0, nearest_reach = 0;
  ForEachTouchable(groups, [&](BoxCollider& collider) {
    const float z = collider.object().position().z;
    const std::optional<float> reach = z >= near_z && z <= far_z ? collider.Reach(point) : std::nullopt;
    if (!reach) return;
    if (!front || collider.InFrontOf(*front)) {
      front = &collider;
      front_reach = *reach;
    }
    // Among grown boxes the least reach wins, and equal reaches go to the one in front. If the
    // front-most is touched 0.3 into its margin and another at 0.1, the second is returned.
    if (collider.has_least_size() &&
        (!nearest_grown || *reach < nearest_reach || (*reach == nearest_reach && collider.InFrontOf(*nearest_grown)))) {
      nearest_grown = &collider;
      nearest_reach = *reach;
    }
  });
  if (!front) return {};
  // The margin of one small thing must not take the touch that was meant for its neighbour.
  if (front_reach > 0) front = nearest_grown;
  return {front, Vec3(point, front->object().position().z)};
}

void Send(const Ref<BoxCollider>& collider, std::string_view name, void (Component::*hook)()) {
  if (collider) Lifecycle::Send(collider->object(), name, [hook](Component& component) { (component.*hook)(); });
}

}  // namespace

Hit Physics::At(Vec2 point, GroupMask groups) { return FrontMost(point, groups, -INFINITY, INFINITY); }

Hit Physics::AtPointer(GroupMask groups) {
  const Ref<Camera> camera = Camera::main();
  return camera ? At(camera->ScreenToWorld(Input::pointer_position()), groups) : Hit{};
}

Hit Physics::Raycast(Vec3 origin, Vec3 direction, float length, GroupMask groups) {
  if (direction == Vec3(0)) return At(Vec2(origin), groups);
  direction = glm::normalize(direction);
  // Along z the ray covers a single x and y, so the drawing order decides instead of the distance.
  if (Vec2(direction) == Vec2(0)) {
    const float end_z = origin.z + direction.z * length;
    return FrontMost(Vec2(origin), groups, std::min(origin.z, end_z), std::max(origin.z, end_z));
  }
  Hit first;
  ForEachTouchable(groups, [&](BoxCollider& collider) {
    const Rect bounds = collider.WorldBounds();
    const float z = collider.object().position().z;
    if (const auto distance = Entry(origin, direction, length, Vec3(bounds.min(), z), Vec3(bounds.max(), z))) {
      first = {collider, origin + direction * *distance};
      // The ray is cut at this hit, so a box farther away no longer counts.
      length = *distance;
    }
  });
  return first;
}

void Physics::Step() {
  // Bodies move first, so that the triggers look at the new positions.
  Body::StepAll();
  Roster<BoxCollider>::ForEach([](BoxCollider& collider) {
    if (collider.trigger()) collider.NoticeArrivals();
  });
}

void Physics::SendPointerMessages(bool covered) {
  const Ref<BoxCollider> over = Input::pointer_present() && !covered ? AtPointer().collider : nullptr;
  if (Input::PointerWentDown()) {
    pointer->pressed = over;
    Send(over, "OnPointerDown", &Component::OnPointerDown);
  } else if (Input::PointerWentUp()) {
    // The release goes to the collider that was pressed, even if the pointer has since left it.
    // The press is forgotten even when no hook is sent.
    const Ref<BoxCollider> pressed = std::exchange(pointer->pressed, nullptr);
    if (pressed && pressed->running() && !Input::PointerCanceled()) {
      Send(pressed, "OnPointerUp", &Component::OnPointerUp);
    }
  }
  // The new collider is stored before the hook runs, and the exit goes out before OnPointerOver,
  // which repeats on each call while the pointer stays.
  if (const Ref<BoxCollider> left = std::exchange(pointer->over, over); left != over) {
    Send(left, "OnPointerExit", &Component::OnPointerExit);
  }
  Send(over, "OnPointerOver", &Component::OnPointerOver);
}

}  // namespace engine
