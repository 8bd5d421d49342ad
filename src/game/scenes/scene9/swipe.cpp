/*
 * Turns two screen points into a swipe direction, from the sideways distance and the slope between
 * them.
 */
#include "game/scenes/scene9/swipe.h"

#include <cmath>
#include <numbers>

using engine::Vec2;

namespace {

constexpr float kDiagonal = 45;

}  // namespace

float GetAngle(Vec2 from, Vec2 to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Avoids the division by zero; two equal points give 90.
  if (dx == 0) return dy < 0 ? -90.0f : 90.0f;
  return std::atan(dy / dx) * 180 / std::numbers::pi_v<float>;
}

SwipeDirection ReadSwipe(Vec2 from, Vec2 to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float angle = GetAngle(from, to);
  if (dx > kSwipePixels) {
    if (angle >= kDiagonal) return SwipeDirection::up;
    if (angle <= -kDiagonal) return SwipeDirection::down;
    return SwipeDirection::right;
  }
  // The slope loses the sign of dx, so up and down trade places for a leftward swipe: dx -30 and
  // dy 40 give about -53 degrees, which is up.
  if (dx < -kSwipePixels) {
    if (angle >= kDiagonal) return SwipeDirection::down;
    if (angle <= -kDiagonal) return SwipeDirection::up;
    return SwipeDirection::left;
  }
  // Within a narrow band either side of straight up or down.
  if (dy > kSwipePixels) return SwipeDirection::up;
  if (dy < -kSwipePixels) return SwipeDirection::down;
  return SwipeDirection::none;
}
