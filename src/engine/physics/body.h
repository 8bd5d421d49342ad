#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

// Lets gravity and water move an object, which stays upright. Its shape is the object's collider as it is at the first
// step, or else a unit square. Bodies rest on fixed ones and pass through each other. Moving the object moves the body.
class Body final : public Component {
 public:
  enum class Kind { Dynamic, Kinematic, Fixed };

  static constexpr float kGravity = 9.81f;

  static void Describe(Schema<Body>& schema);

  // A kinematic body stands still unless its object is moved.
  Kind kind() const { return kind_; }
  void set_kind(Kind kind);
  Vec2 velocity() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  friend class Physics;

  static void StepAll();
  void Build();
  void FollowObject();
  void Float();

  Kind kind_ = Kind::Dynamic;
  float density_ = 1;

  std::shared_ptr<b2Body> body_;
  Rect shape_;  // From the object's position.
  Vec2 previous_{}, shown_{};
  bool wet_ = false;
};

}  // namespace engine
