#include "framework/ui/weighted_random.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Zuv {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  double total = 0;
  for (const float weight : weights) total += std::max(weight, 0.f);
  if (total <= 0) return {};
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  double sum = 0;
  for (const float weight : weights) {
    sum += std::max(weight, 0.f);
    lookups.push_back(static_cast<float>(sum / total));
  }
  return lookups;
}

int WeightedRandom::binary_search(float needle, const std::vector<float>& lookups) {
  if (lookups.size() < 2) return 0;
  const auto found = std::ranges::lower_bound(lookups, needle);
  return static_cast<int>(std::min(found - lookups.begin(), std::ssize(lookups) - 1));
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  int index = binary_search(engine::Random::Float(0, 1), lookups);
  // An index whose sum equals the one before has no weight: the next that has some takes the draw, or else the one
  // before, for a draw that rounding put past the end.
  const auto weightless = [&](int i) { return lookups[i] <= (i == 0 ? 0.f : lookups[i - 1]); };
  const int last = static_cast<int>(lookups.size()) - 1;
  while (index < last && weightless(index)) ++index;
  while (index > 0 && weightless(index)) --index;
  return index;
}

}  // namespace Zuv
