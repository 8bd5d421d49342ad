#pragma once

#include <optional>

#include "engine/scene/shape.h"

namespace engine {

// Keeps a prop swaying, bobbing, pulsing, spinning or drifting. It adds to wherever the game puts the prop.
class IdleMotion final : public Component {
 public:
  static void Describe(Schema<IdleMotion>& schema);

  void OnLoaded() override;
  void OnFrame() override;

 private:
  // A single number is up and down.
  struct Bob {
    static Bob Read(const Data& data, const Reading& reading);
    Vec2 reach{};
  };

  void Move(Vec2 step);

  float sway_ = 0, pulse_ = 0, spin_ = 0, drift_ = 0, period_ = 3;
  Bob bob_;
  std::optional<Vec2> between_;
  std::optional<float> phase_;
  float swing_ = 0;  // From -1 to 1: how much of the sway, bob and pulse is in the transform now.
};

}  // namespace engine
