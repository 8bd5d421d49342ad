#pragma once

#include <cstdint>

#include "engine/physics/box_collider.h"

namespace engine {

// A set of collider groups, one bit for each.
using GroupMask = uint32_t;
inline constexpr GroupMask kAllGroups = ~GroupMask{0};

// What a query found. False when it found nothing.
struct Hit {
  Ref<BoxCollider> collider;
  Vec3 point{};

  explicit operator bool() const { return static_cast<bool>(collider); }
  // Both are empty without a hit.
  Ref<SceneObject> object() const { return collider ? &collider->object() : nullptr; }
  template <class T>
  Ref<T> Get() const {
    return collider ? collider->Get<T>() : nullptr;
  }
};

// Queries among the running colliders that are not triggers. Of several at one point, the one drawn in front is hit.
class Physics {
 public:
  static Hit At(Vec2 point, GroupMask groups = kAllGroups);
  // At the pointer, as the main camera sees it.
  static Hit AtPointer(GroupMask groups = kAllGroups);
  // The first collider along a ray; a collider is a flat box at its object's z.
  static Hit Raycast(Vec3 origin, Vec3 direction, float length, GroupMask groups = kAllGroups);

  // For the app: one fixed step of bodies and triggers.
  static void Step();
  // For the app: the pointer hooks, once a frame. A covered pointer touches no collider.
  static void SendPointerMessages(bool covered = false);
};

}  // namespace engine
