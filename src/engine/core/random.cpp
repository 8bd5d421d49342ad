/*
 * Produces repeatable random numbers: Next advances the state, Int reduces its result to a range,
 * and Float builds on Int. Dice made without a seed draw one from the app's stream, which moves
 * that stream on.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

struct AppDice {
  Dice dice{0};
};
Slot<AppDice> app;

}  // namespace

Dice::Dice() : state_(Random::dice().Next()) {}

// SplitMix64.
uint64_t Dice::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Dice::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since high - low can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Dice::Float(float low, float high) {
  constexpr int kSteps = 1 << 24;
  return Lerp(low, high, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

Dice& Random::dice() { return app->dice; }

}  // namespace engine
