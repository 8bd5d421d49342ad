#pragma once

#include <string>
#include <vector>

namespace engine {

// How fine the picture is: a list of named levels, the coarsest first, and the one in use.
// A level rasterises drawings at a fraction of the pixels that the screen would need, which saves memory and time.
class Quality {
 public:
  struct Level {
    std::string name;
    float raster_scale = 1;  // Of the pixels to the unit that a sprite is rasterised at.
  };

  // "Low", "Medium" and "High" unless the project sets others; the app starts at the highest.
  static const std::vector<Level>& levels();
  // Also goes to the highest of them. An empty list is taken as one plain level.
  static void set_levels(std::vector<Level> levels);
  static int count() { return static_cast<int>(levels().size()); }
  // The name of that level, or empty for one that does not exist.
  static std::string name(int level);

  static int level();
  // A level out of range is taken as the nearest. Without `redraw`, what is already rasterised stays as it is and
  // the level holds for what is rasterised from then on; with it, everything is made again at the new level.
  static void SetLevel(int level, bool redraw);

  static float raster_scale() { return levels()[static_cast<size_t>(level())].raster_scale; }
  // Grows with each change that asks for a redraw.
  static int redraws();
};

}  // namespace engine
