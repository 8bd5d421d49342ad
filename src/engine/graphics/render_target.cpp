/*
 * Maps each touched pixel of the target back into the brush and keeps the larger of the two
 * values; pixels outside the area stay as they are.
 */
#include "engine/graphics/render_target.h"

#include "engine/graphics/affine.h"

namespace engine {

void RenderTarget::Stamp(const Image& brush, const Rect& area) {
  if (area.empty()) return;
  const Vec2 size(image_.width, image_.height);
  // Image rows run from the top, so y is flipped: on 100 rows, an area from 0 to 0.25 covers rows
  // 75 up to 100.
  const Rect pixels = Rect::Between(Vec2(area.x, 1 - area.y) * size, Vec2(area.max().x, 1 - area.max().y) * size);
  const Rect whole_brush = Rect::Between({}, Vec2(brush.width, brush.height));
  const Affine to_brush = Affine::Fit(pixels, whole_brush);
  const Rect touched = pixels.Intersection(Rect::Between({}, size));
  for (int y = static_cast<int>(touched.y); y < std::min(touched.max().y, size.y); ++y) {
    for (int x = static_cast<int>(touched.x); x < std::min(touched.max().x, size.x); ++x) {
      const Vec2 from = to_brush(Vec2(x, y) + 0.5f);
      if (!whole_brush.Contains(from)) continue;
      // Alpha is the top byte, so the larger number is the more opaque.
      image_.at(x, y) = std::max(image_.at(x, y), brush.at(static_cast<int>(from.x), static_cast<int>(from.y)));
    }
  }
}

}  // namespace engine
