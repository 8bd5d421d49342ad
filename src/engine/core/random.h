#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace engine {

// A stream of chance that gives the same numbers for the same seed on every machine.
class Dice {
 public:
  // Seeded from the app's own stream, and so from the host.
  Dice();
  explicit Dice(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // From `low` up to but not including `high`; `low` when there is no such number.
  int Int(int low, int high);
  // From `low` to `high`, both possible.
  float Float(float low, float high);

 private:
  uint64_t state_;
};

// The app's own stream of chance.
class Random {
 public:
  static void Seed(uint64_t seed) { dice() = Dice(seed); }
  static Dice& dice();

  static int Int(int low, int high) { return dice().Int(low, high); }
  static float Float(float low = 0, float high = 1) { return dice().Float(low, high); }

  template <class List>
  static auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
  }
};

}  // namespace engine
