#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"

namespace engine {

// One number over the time of a clip.
class Curve {
 public:
  struct Key {
    float time, value;
    std::optional<Ease> ease;  // On the way to this key; without one the way is smooth.
    float slope = 0;
  };

  // The keys are in order, and there is at least one. A loop runs from its last key into its first.
  static Curve Through(std::vector<Key> keys, float length, bool loop);
  static Curve Wave(float middle, float height, float period);

  // Makes a loop of that length run late.
  void Lag(float seconds, float length);
  float At(float time) const;

 private:
  std::vector<Key> keys_;
  float wave_height_ = 0, wave_rate_ = 0;
  float lag_ = 0, length_ = 0;
};

}  // namespace engine
