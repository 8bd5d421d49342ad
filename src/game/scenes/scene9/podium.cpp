/*
 * Sorts indices rather than points, so the caller can look up its characters by the result.
 */
#include "game/scenes/scene9/podium.h"

#include <algorithm>
#include <numeric>

std::vector<int> PodiumOrder(std::span<const float> points, int girl) {
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  // Moves the girl's index to the front, {0, 1, 2, 3} becoming {2, 0, 1, 3} for girl 2; the stable
  // sort then keeps her ahead of her equals. An index out of range changes nothing.
  if (girl >= 0 && girl < static_cast<int>(order.size()))
    std::rotate(order.begin(), order.begin() + girl, order.begin() + girl + 1);
  std::ranges::stable_sort(order, [&](int a, int b) { return points[a] > points[b]; });
  return order;
}
