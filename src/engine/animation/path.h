#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A way through one or more points, measured so that it can be travelled at an even speed.
class Path {
 public:
  // A curved stretch is measured in `resolution` straight pieces.
  Path(std::vector<Vec3> points, PathType type, int resolution);

  float length() const { return distances_.back(); }
  // `share` is of the length, and is clamped.
  Vec3 At(float share) const;
  // How many points after the first have been reached by then.
  int PointsReached(float share) const;

 private:
  // In points: 1.5 is halfway between the second and the third.
  float PlaceOf(float share) const;
  Vec3 AtPlace(float place) const;

  std::vector<Vec3> points_;
  PathType type_;
  int resolution_;
  std::vector<float> distances_{0};
};

}  // namespace engine
