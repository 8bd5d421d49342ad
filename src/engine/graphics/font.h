#pragma once

#include "engine/graphics/image.h"

namespace engine {

// The one typeface, regular and bold, with Latin and Cyrillic letters.
class Font {
 public:
  struct Bitmap {
    Image image;  // White, with a clear rim.
    Vec2 corner;  // Its top left from the pen on the baseline, y up.
  };

  // How far a letter moves the pen, at size 1.
  static float Advance(char32_t code, bool bold);
  // With an outline, only that: a line of twice this width along the letter's edge. Both are in pixels.
  static Bitmap Rasterise(char32_t code, bool bold, int size, int outline);
};

}  // namespace engine
