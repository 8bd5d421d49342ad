#pragma once

#include <cstdint>

#include "engine/core/slot.h"

namespace engine {

// The frame's clocks, in seconds. Game time runs at `scale`; real time ignores it.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  static float delta() { return clocks_->delta; }
  static float real_delta() { return clocks_->real_delta; }
  static double now() { return clocks_->now; }
  static double real_now() { return clocks_->real_now; }
  // 0 before the first frame.
  static int64_t frame() { return clocks_->frame; }
  // How far game time has come from the last fixed step towards the next, from 0 to 1.
  static float fixed_fraction() { return static_cast<float>((clocks_->now - clocks_->fixed_now) / kFixedStep); }

  // A new scale counts from the next frame.
  static float scale() { return clocks_->scale; }
  static void set_scale(float scale) { clocks_->scale = scale < 0 ? 0 : scale; }

  // For the app: begins a frame, and tells while another fixed step is due.
  static void BeginFrame(float real_seconds);
  static bool TakeFixedStep();

 private:
  struct Clocks {
    double now = 0, real_now = 0, fixed_now = 0;
    float delta = 0, real_delta = 0, scale = 1;
    int64_t frame = 0;
  };
  static Slot<Clocks> clocks_;
};

}  // namespace engine
