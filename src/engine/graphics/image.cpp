/*
 * Finds the inked part of an image, copies parts out, tests for opacity and writes PNG files
 * through cairo. The pixels already have the layout of cairo's ARGB32, so saving needs no
 * conversion.
 */
#include "engine/graphics/image.h"

#include <cairo.h>

namespace engine {

Rect Image::InkBounds() const {
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    int first = 0, end = width;
    while (first < end && alpha(first, y) == 0) ++first;
    while (first < end && alpha(end - 1, y) == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    // Right and bottom are exclusive: a lone pixel at (3, 5) gives a box from (3, 5) to (4, 6). A
    // bottom still at 0 means no ink.
    bottom = y + 1;
  }
  return bottom == 0 ? Rect{} : Rect::Between(Vec2(left, top), Vec2(right, bottom));
}

// The part must lie within the image, as nothing is clamped; fractions are cut off.
Image Image::Cropped(const Rect& part) const {
  Image cropped(static_cast<int>(part.width), static_cast<int>(part.height));
  const int left = static_cast<int>(part.x), top = static_cast<int>(part.y);
  for (int y = 0; y < cropped.height && cropped.width > 0; ++y) {
    std::copy_n(pixels.begin() + (top + y) * width + left, cropped.width, &cropped.at(0, y));
  }
  return cropped;
}

bool Image::opaque() const {
  return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >= 0xff000000; });
}

bool Image::SavePng(const std::string& file) const {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  const bool saved = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  // Frees only cairo's surface; the pixels still belong to the image.
  cairo_surface_destroy(surface);
  return saved;
}

}  // namespace engine
