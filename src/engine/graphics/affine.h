#pragma once

#include "engine/core/math.h"

namespace engine {

// A flat transform: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  static Affine Move(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
  static Affine Scale(Vec2 by) { return {{by.x, 0}, {0, by.y}, {0, 0}}; }
  static Affine Turn(float degrees) {
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {{cos, sin}, {-sin, cos}, {0, 0}};
  }
  // Lays one rectangle over another.
  static Affine Fit(const Rect& from, const Rect& to) {
    return Move(to.min()) * Scale(to.size() / from.size()) * Move(-from.min());
  }
  // A placement as seen along z.
  static Affine Of(const Placement& placement) {
    return {Vec2(placement.right), Vec2(placement.up), Vec2(placement.origin)};
  }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  // `inner` is applied first.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }

  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 across = x * rect.width, up = y * rect.height;
    return Rect::Around((*this)(rect.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
  }

  Vec2 stretch() const { return {glm::length(x), glm::length(y)}; }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  // A flat transform squeezes everything into a line, and has no inverse.
  bool flat() const { return !std::isnormal(determinant()); }
  Affine Inverse() const {
    const Affine turned{Vec2(y.y, -x.y) / determinant(), Vec2(-y.x, x.x) / determinant(), {0, 0}};
    return turned * Move(-origin);
  }
};

}  // namespace engine
