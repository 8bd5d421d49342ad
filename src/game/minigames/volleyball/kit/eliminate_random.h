#pragma once

#include <vector>

#include "engine/prelude.h"

// A random pick that is not the previous one.
template <class T>
class C_ElimnateRandom {
 public:
  // Any member other than `current`; any member at all when `current` is empty. A list with no other member gives
  // its first, and an empty list an empty answer, so the pick always ends.
  static T f_EliminatingRandom(const T& current, const std::vector<T>& list) {
    if (list.empty()) return T{};
    if (!current) return list[Random::Int(0, static_cast<int>(list.size()))];
    std::vector<T> others;
    for (const T& each : list) {
      if (!(each == current)) others.push_back(each);
    }
    return others.empty() ? list.front() : others[Random::Int(0, static_cast<int>(others.size()))];
  }
};
