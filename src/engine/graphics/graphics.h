#pragma once

#include <string>

#include "engine/graphics/image.h"

namespace engine {

class Picture;

// Draws what the main camera sees, then the overlays, then the immediate-mode GUI, at the screen's size.
// Drawing changes nothing in the game, so a frame may be drawn any number of times or not at all.
class Graphics {
 public:
  // For play: while a sprite is rasterised at a new size in the background, its old size stands in.
  static void Show(Picture& picture);
  // Everything at its best size, `scale` times as large as the screen.
  static Image Capture(Picture& picture, float scale = 1);
  // A capture on the host's picture, as a PNG file. A failure is logged.
  static bool SaveShot(const std::string& file, float scale = 1);
};

}  // namespace engine
