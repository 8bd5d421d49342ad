#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/svg/document.h"

namespace engine::svg {

// A region of one element as a small SVG file of its own, with only the shapes and definitions that show there.
// Rasterising the whole document instead would cost, for each see-through group, a layer as large as the drawing.
class Excerpt {
 public:
  // The element has been measured. The region is in the drawing's pixels, and becomes an image of the given size.
  Excerpt(const Document& document, const Node& element, const Rect& region, int width, int height);

  // Any thread may call this. Throws std::runtime_error when the SVG is faulty.
  Image Rasterise() const;

 private:
  std::string text_;
  int width_, height_;
};

}  // namespace engine::svg
