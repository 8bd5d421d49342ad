/*
 * Finds a point by distance travelled. The constructor sums the lengths of straight pieces into a
 * table, PlaceOf looks a distance up there and turns it into a place counted in points, and
 * AtPlace works out the position on the line or curve.
 */
#include "engine/animation/path.h"

#include <stdexcept>

namespace engine {

Path::Path(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
  if (points_.empty()) throw std::invalid_argument("a path needs a point");
  const int pieces = (static_cast<int>(points_.size()) - 1) * resolution_;
  const auto end_of = [this](int piece) { return AtPlace(static_cast<float>(piece) / resolution_); };
  // Entry n is the distance to the end of piece n, and entry 0 is 0. Three points at a resolution
  // of 10 make 20 pieces and 21 entries.
  for (int piece = 1; piece <= pieces; ++piece)
    distances_.push_back(length() + Distance(end_of(piece - 1), end_of(piece)));
}

Vec3 Path::At(float share) const { return AtPlace(PlaceOf(share)); }

int Path::PointsReached(float share) const { return static_cast<int>(PlaceOf(share)); }

float Path::PlaceOf(float share) const {
  const float distance = Clamp01(share) * length();
  // The first entry beyond the distance is taken, so the gap divided by below is above 0 even
  // where points coincide. With distances 0, 2 and 6 on a linear path, half the length is 3, which
  // gives place 1 + 1/4.
  const auto after = std::ranges::upper_bound(distances_, distance);
  if (after == distances_.end()) return static_cast<float>(points_.size() - 1);
  const auto before = after - 1;
  return (static_cast<float>(before - distances_.begin()) + (distance - *before) / (*after - *before)) / resolution_;
}

Vec3 Path::AtPlace(float place) const {
  const auto index = static_cast<size_t>(place);
  if (index + 1 >= points_.size()) return points_.back();
  const float t = place - static_cast<float>(index);
  const Vec3 from = points_[index], span = points_[index + 1] - from;
  if (type_ == PathType::Linear) return from + span * t;

  // At each point it heads from the previous one to the next.
  const Vec3 leaving = index == 0 ? span : (points_[index + 1] - points_[index - 1]) / 2.f;
  const Vec3 arriving = index + 2 == points_.size() ? span : (points_[index + 2] - from) / 2.f;
  // A cubic that starts at `from` with slope `leaving` and ends a `span` further with slope
  // `arriving`.
  return from + t * (leaving + t * (3.f * span - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * span)));
}

}  // namespace engine
