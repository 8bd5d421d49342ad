#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Pixels in memory: 0xAARRGGBB with premultiplied alpha, row by row from the top left.
struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  bool empty() const { return pixels.empty(); }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }

  // The box around all that is not fully transparent, and a copy of such a box.
  Rect InkBounds() const;
  Image Cropped(const Rect& part) const;
  bool opaque() const;

  // False when the file could not be written.
  bool SavePng(const std::string& file) const;

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace engine
