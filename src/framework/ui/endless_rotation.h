#pragma once

#include "engine/prelude.h"

namespace Zuv {

// Turns its object by the same angles every frame, also in a pause.
class EndlessRotation : public Component {
 public:
  static void Describe(Schema<EndlessRotation>& schema) {
    schema.Field("current_speed", &EndlessRotation::current_speed);
  }

  // Degrees a frame.
  Vec3 speed() const { return current_speed; }
  void set_speed(Vec3 degrees) { current_speed = degrees; }

  void OnFrame() override {
    // Normalised, or rounding would slowly grow the object.
    object().set_local_rotation(glm::normalize(object().local_rotation() * FromAngles(current_speed)));
  }

 private:
  Vec3 current_speed{0, 0, 1};
};

}  // namespace Zuv
