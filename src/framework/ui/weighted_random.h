#pragma once

#include <vector>

namespace Zuv {

// Chooses an index with a chance in proportion to its weight. One of weight 0 is never chosen.
class WeightedRandom {
 public:
  // The running sums of the weights over their total, so that the last is 1. Empty when no weight is above 0.
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  // The first index whose running sum is not below the needle; the last one for a needle above them all.
  static int binary_search(float needle, const std::vector<float>& lookups);
  // -1 when there is nothing to choose.
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
  static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace Zuv
