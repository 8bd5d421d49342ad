// The transform of a SceneObject. It never inverts a matrix, since a z scale of 0 is common.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::set_local_position(Vec3 position) {
  if (position == local_position_) return;
  local_position_ = position;
  Moved();
}

void SceneObject::set_local_rotation(Quat rotation) {
  if (rotation == local_rotation_) return;
  local_rotation_ = rotation;
  Moved();
}

void SceneObject::set_local_scale(Vec3 scale) {
  if (scale == local_scale_) return;
  local_scale_ = scale;
  Moved();
}

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

Vec3 SceneObject::scale() const { return parent_ ? parent_->scale() * local_scale_ : local_scale_; }

void SceneObject::set_position(Vec3 position) {
  if (placed_ && position == placement_.origin) return;
  local_position_ = parent_ ? parent_->ToLocal(position) : position;
  Moved();
  Place();
  placement_.origin = position;  // The way through the parents and back would round it.
}

void SceneObject::set_rotation(Quat rotation) {
  set_local_rotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
  Vec3 local = Inverse(local_rotation_) * ((parent_ ? parent_->ToLocal(world) : world) - local_position_);
  for (int axis = 0; axis < 3; ++axis) local[axis] = local_scale_[axis] == 0 ? 0 : local[axis] / local_scale_[axis];
  return local;
}

const Placement& SceneObject::Place() const {
  const glm::mat3 turn = glm::mat3_cast(local_rotation_);
  placement_ = {turn[0] * local_scale_.x, turn[1] * local_scale_.y, turn[2] * local_scale_.z, local_position_};
  if (parent_) {
    const Placement& above = parent_->placement();
    placement_ = {above.Direction(placement_.right), above.Direction(placement_.up),
                  above.Direction(placement_.forward), above.Point(placement_.origin)};
  }
  placed_ = true;
  return placement_;
}

// An object is placed only after its parent, so below one that is not placed there is nothing to do.
void SceneObject::Moved() {
  if (!std::exchange(placed_, false)) return;
  for (const auto& each : children_) each->Moved();
}

}  // namespace engine
