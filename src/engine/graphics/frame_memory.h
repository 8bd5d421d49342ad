#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/graphics/picture.h"

namespace engine {

// Remembers the frame last shown, so that the next one need be drawn only where it differs: what has not moved on the
// screen and has not changed stays as it was drawn. Frames are compared triangle by triangle; a triangle that differs
// marks where it was and where it is now, in squares of the frame's pixels. A texture whose pixels have changed marks
// everything drawn from it, and a new output size or background, or a frame drawn some other way, has the next one
// drawn whole.
class FrameMemory {
 public:
  // The side of a square, in the frame's pixels: finer would draw less but spend more in calls.
  static constexpr float kCell = 48;
  static constexpr uint32_t kUnchanged = UINT32_MAX;

  struct Plan {
    bool whole = true;
    // Otherwise the squares, by rows from the bottom, and for each the first of the frame's batches that looks
    // different there, or kUnchanged.
    glm::ivec2 cells;
    std::vector<uint32_t> first_changed;
    // Batches from this one on may not be the ones at the same places in the frame shown: one came or went before.
    size_t in_place_below = 0;
    bool any_changed = false;
  };

  // Also remembers the frame as the one shown.
  const Plan& Next(const Frame& frame, Vec2 output);
  void Touched(TextureId texture) { touched_.insert(texture); }
  void Forget() { any_shown_ = false; }

 private:
  void Compare(const Frame& shown, const Frame& frame);
  void MarkTriangle(const Frame& frame, size_t first, const Rect& clip, size_t batch);

  Frame shown_;
  Vec2 output_;
  bool any_shown_ = false;
  // A triangle marks what lies within this many of the frame's pixels of it: a pixel on a square's edge may go to
  // either side when the output is larger or smaller than the frame.
  float grazing_ = 0;
  std::unordered_set<TextureId> touched_;
  Plan plan_;
};

}  // namespace engine
