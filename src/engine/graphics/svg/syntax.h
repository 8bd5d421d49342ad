#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/affine.h"

// The small languages inside SVG attributes. Like any viewer, these read as far as a text makes sense.
namespace engine::svg {

// `whole` is what 100 % stands for.
float ParseLength(std::string_view text, float whole = 0, float fallback = 0);
// Empty when there is none.
Rect ParseViewBox(std::string_view text);
Affine ParseTransform(std::string_view text);

// These add points along an outline, close enough together to find its box.
void TracePoints(std::string_view text, std::vector<Vec2>& points);
void TracePath(std::string_view text, std::vector<Vec2>& points);
void TraceEllipse(Vec2 center, Vec2 radii, std::vector<Vec2>& points);

}  // namespace engine::svg
