#pragma once

#include <unordered_set>
#include <vector>

#include "engine/graphics/picture.h"

namespace engine {

// Remembers the frame last shown, so that the next one need be drawn only where it differs: what has not moved on the
// screen and has not changed stays as it was drawn. Frames are compared triangle by triangle; a triangle that differs
// marks where it was and where it is now. A texture whose pixels have changed marks everything drawn from it, and a
// new output size or background, or a frame drawn some other way, has the next one drawn whole.
class FrameMemory {
 public:
  struct Plan {
    bool whole = true;
    // Otherwise only these, in the frame's pixels; none when the picture is the same as the one shown.
    std::vector<Rect> changed;
  };

  // Also remembers the frame as the one shown.
  const Plan& Next(const Frame& frame, Vec2 output);
  void Touched(TextureId texture) { touched_.insert(texture); }
  void Forget() { any_shown_ = false; }

 private:
  void Compare(const Frame& shown, const Frame& frame);
  void MarkTriangle(const Frame& frame, size_t first, const Rect& clip);
  // The changed cells, as few rectangles.
  void Gather();

  Frame shown_;
  Vec2 output_;
  bool any_shown_ = false;
  std::unordered_set<TextureId> touched_;
  // The frame's pixels in squares, and whether each has changed, by rows from the bottom.
  glm::ivec2 cells_;
  std::vector<bool> changed_cells_;
  Plan plan_;
};

}  // namespace engine
