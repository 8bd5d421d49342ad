/*
 * Moves real and scaled time on once a frame, then pays game time out in fixed steps.
 */
#include "engine/core/clock.h"

namespace engine {

Slot<Time::Clocks> Time::clocks_;

void Time::BeginFrame(float real_seconds) {
  Clocks& clocks = *clocks_;
  ++clocks.frame;
  clocks.real_delta = real_seconds;
  clocks.delta = real_seconds * clocks.scale;
  clocks.real_now += clocks.real_delta;
  clocks.now += clocks.delta;
}

bool Time::TakeFixedStep() {
  // With 0.05 seconds to catch up, two steps are due and 0.01 is left for later frames.
  if (clocks_->fixed_now + kFixedStep > clocks_->now) return false;
  clocks_->fixed_now += kFixedStep;
  return true;
}

}  // namespace engine
