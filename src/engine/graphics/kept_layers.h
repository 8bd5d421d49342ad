#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/frame_memory.h"

namespace engine {

// Decides what a picture keeps drawn of a frame's first batches, so that a changed part of the screen need be drawn
// only from some batch up. It keeps two pictures of the output's size. The under-layer holds, all over, the first
// batches that have stayed as they were everywhere for some frames. The upper layer holds more where a part of the
// screen keeps changing only higher up: something moving at the bottom of one part of the screen then leaves every
// other part to be drawn from higher up. Each part of the upper layer holds one number of batches, so that a changed
// part is still drawn with one call for each batch that reaches it.
class KeptLayers {
 public:
  enum class From { kBackground, kUnder, kUpper };
  // A rectangle of the frame, in its pixels, drawn with the batches from `first` up to, not with, `end` over what
  // `from` holds there.
  struct Area {
    Rect rect;
    From from;
    size_t first, end;
  };
  struct Plan {
    // When more than none: the under-layer is drawn afresh with this many first batches, before anything else.
    size_t new_under = 0;
    // Drawn whole, over the under-layer.
    bool whole = false;
    // Otherwise drawn into the upper layer, then on the screen.
    std::vector<Area> keep, draw;
  };

  // For a frame that is not drawn whole for another reason. `batches` is how many it has; without `by_parts`, as where
  // the screen does not keep its pixels, it is drawn whole.
  const Plan& Next(const FrameMemory::Plan& changes, Vec2 frame_size, size_t batches, bool by_parts);
  // Neither layer holds anything any longer.
  void Forget();
  // How many first batches the under-layer holds; none when it is not used.
  size_t under() const { return under_; }

 private:
  struct Cells {
    glm::ivec2 low, high;  // the squares from low up to, not with, high
  };

  void KeepUnder(const FrameMemory::Plan& changes, size_t batches);
  // The changed squares, as few rectangles.
  void Gather(const FrameMemory::Plan& changes);
  size_t Index(int x, int y) const { return static_cast<size_t>(y * cells_.x + x); }

  size_t under_ = 0;
  int under_steady_ = 0;
  size_t under_lowest_ = 0;

  // What the upper layer holds in a square of the frame: how many first batches (none: 0), since which frame, and over
  // the span of frames before this one and this one so far, the lowest place changed and how many frames changed.
  struct Square {
    uint32_t held = 0;
    int64_t since = 0;
    std::array<uint32_t, 2> lowest{FrameMemory::kUnchanged, FrameMemory::kUnchanged};
    std::array<int, 2> busy{};
  };

  glm::ivec2 cells_{0};
  int64_t frame_ = 0;
  // By rows from the bottom.
  std::vector<Square> squares_;
  std::vector<Cells> gathered_;
  Plan plan_;
};

}  // namespace engine
