/*
 * Steps, blends and compares numbers, vectors and rotations, and works out boxes around
 * rectangles. FromAngles and ToAngles convert between degrees and quaternions and clear away
 * rounding noise; the rotation code expects unit quaternions.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

template <class V>
V StepTowards(V from, V to, float step) {
  // From (0, 0) to (3, 4) with step 1 the distance is 5, so the result is (0.6, 0.8).
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat About(Vec3 axis, float degrees) {
  // In float, the cosine of a right angle is a tiny non-zero number; snapping it makes a half turn
  // exact.
  const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0.f : value; };
  const float half = Radians(degrees) / 2;
  return Quat(snapped(std::cos(half)), axis * snapped(std::sin(half)));
}

float WrappedDegrees(float radians) {
  const float degrees = Degrees(radians);
  // Without this, noise just below zero would come out as nearly 360 instead of 0.
  if (std::abs(degrees) < 1e-4f) return 0;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Rect Rect::Union(const Rect& other) const {
  return Between(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Rect Rect::Intersection(const Rect& other) const {
  return Overlaps(other) ? Between(glm::max(min(), other.min()), glm::min(max(), other.max())) : Rect{};
}

Rect Placement::Bounds(const Rect& local) const {
  // A 4 by 2 rectangle turned by 90 degrees has right (0, 1) and up (-1, 0), which gives a box 2
  // wide and 4 high.
  return Rect::Around(Point(local.center()), glm::abs(Vec2(right)) * local.width + glm::abs(Vec2(up)) * local.height);
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
  if (t >= 1) return to;
  const float part = Clamp01(t);
  // A quaternion and its negative are the same rotation; taking the nearer one blends along the
  // shorter way.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - part) + nearer * part);
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return StepTowards(from, to, step); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) { return StepTowards(from, to, step); }

bool Approximately(float a, float b) {
  // The smallest normal float as a floor lets two zeros compare equal under the strict less-than.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 0.999999f; }

Quat FromAngles(Vec3 degrees) {
  const Quat roll = About({0, 0, 1}, degrees.z);
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * roll;
}

Vec3 ToAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sin_x = std::clamp(-m[2][1], -1.f, 1.f);
  const float x = WrappedDegrees(std::asin(sin_x));
  // Looking straight up or down, y and z turn about the same axis.
  if (std::abs(sin_x) > 0.99999f) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

}  // namespace engine
