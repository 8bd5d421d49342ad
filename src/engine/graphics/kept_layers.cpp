#include "engine/graphics/kept_layers.h"

#include <algorithm>

namespace engine {
namespace {

// Frames for which the first batches must have stayed as they were before they are drawn into a layer: a batch that
// changes now and then would otherwise have it drawn again each time. A part of the upper layer must moreover have
// changed in most of them, or drawing it there would not repay itself.
constexpr int kSteadyFrames = 10, kBusyFrames = 8;

// Beyond this share of the frame changed, it is drawn whole: drawing each batch again in each of many areas would cost
// more in calls than the few pixels left out save.
constexpr float kMostChangedShare = 0.75f;

constexpr uint32_t kUnchanged = FrameMemory::kUnchanged;

}  // namespace

void KeptLayers::Forget() {
  under_ = 0;
  under_steady_ = 0;
  squares_.clear();
}

const KeptLayers::Plan& KeptLayers::Next(const FrameMemory::Plan& changes, Vec2 frame_size, size_t batches,
                                         bool by_parts) {
  plan_.new_under = 0;
  plan_.whole = !by_parts;
  plan_.keep.clear();
  plan_.draw.clear();
  KeepUnder(changes, batches);
  if (plan_.whole) return plan_;

  const auto count = static_cast<size_t>(changes.cells.x * changes.cells.y);
  if (changes.cells != cells_ || squares_.size() != count) {
    cells_ = changes.cells;
    squares_.assign(count, Square{.since = frame_});
  }
  // What each square has done is counted over the last one or two spans of kSteadyFrames.
  if (++frame_ % kSteadyFrames == 0) {
    for (Square& square : squares_) {
      square.lowest = {square.lowest[1], kUnchanged};
      square.busy = {square.busy[1], 0};
    }
  }
  size_t changed_cells = 0;
  for (size_t cell = 0; cell < count; ++cell) {
    const uint32_t changed = changes.first_changed[cell];
    Square& square = squares_[cell];
    // What it holds there is no longer what the frame has.
    if (changed < square.held || square.held > changes.in_place_below) {
      square.held = 0;
      square.since = frame_;
    }
    if (changed == kUnchanged) continue;
    ++changed_cells;
    square.lowest[1] = std::min(square.lowest[1], changed);
    ++square.busy[1];
  }
  if (static_cast<float>(changed_cells) > kMostChangedShare * static_cast<float>(count)) {
    plan_.whole = true;
    return plan_;
  }

  Gather(changes);
  const Rect frame = Rect::Between({}, frame_size);
  for (const Cells& area : gathered_) {
    const Rect rect =
        Rect::Between(Vec2(area.low) * FrameMemory::kCell, Vec2(area.high) * FrameMemory::kCell).Intersection(frame);
    bool ripe = true, same = true;
    uint32_t lowest = kUnchanged;
    const uint32_t first_held = squares_[Index(area.low.x, area.low.y)].held;
    for (int y = area.low.y; y < area.high.y; ++y) {
      for (int x = area.low.x; x < area.high.x; ++x) {
        const Square& square = squares_[Index(x, y)];
        ripe = ripe && frame_ - square.since >= kSteadyFrames && square.busy[0] + square.busy[1] >= kBusyFrames;
        same = same && square.held == first_held;
        lowest = std::min({lowest, square.lowest[0], square.lowest[1]});
      }
    }
    const auto level = static_cast<uint32_t>(std::min<size_t>(lowest, batches));
    if (ripe && level > under_ && (!same || level > first_held)) {
      for (int y = area.low.y; y < area.high.y; ++y) {
        for (int x = area.low.x; x < area.high.x; ++x) squares_[Index(x, y)] = {.held = level, .since = frame_};
      }
      plan_.keep.push_back({rect, under_ > 0 ? From::kUnder : From::kBackground, under_, level});
      plan_.draw.push_back({rect, From::kUpper, level, batches});
    } else if (same && first_held > under_) {
      plan_.draw.push_back({rect, From::kUpper, first_held, batches});
    } else {
      plan_.draw.push_back({rect, under_ > 0 ? From::kUnder : From::kBackground, under_, batches});
    }
  }
  return plan_;
}

// The batches at the bottom of the frame that have not changed for some frames are drawn once into the under-layer;
// any change among them lets it go.
void KeptLayers::KeepUnder(const FrameMemory::Plan& changes, size_t batches) {
  size_t unchanged = std::min(changes.in_place_below, batches);
  for (const uint32_t first : changes.first_changed) unchanged = std::min<size_t>(unchanged, first);
  if (unchanged < under_) under_ = 0;
  if (unchanged <= under_) {
    under_steady_ = 0;
    return;
  }
  under_lowest_ = under_steady_++ == 0 ? unchanged : std::min(under_lowest_, unchanged);
  if (under_steady_ < kSteadyFrames) return;
  under_steady_ = 0;
  under_ = plan_.new_under = under_lowest_;
}

void KeptLayers::Gather(const FrameMemory::Plan& changes) {
  const auto changed = [&](int x, int y) { return changes.first_changed[Index(x, y)] != kUnchanged; };
  // Runs along each row; a run that has one of the same width straight below it grows down over it.
  gathered_.clear();
  std::vector<size_t> below, here;
  for (int y = 0; y < cells_.y; ++y) {
    here.clear();
    for (int x = 0; x < cells_.x; ++x) {
      if (!changed(x, y)) continue;
      int end = x + 1;
      while (end < cells_.x && changed(end, y)) ++end;
      const auto same =
          std::ranges::find_if(below, [&](size_t i) { return gathered_[i].low.x == x && gathered_[i].high.x == end; });
      if (same != below.end()) {
        ++gathered_[*same].high.y;
        here.push_back(*same);
      } else {
        here.push_back(gathered_.size());
        gathered_.push_back({{x, y}, {end, y + 1}});
      }
      x = end;
    }
    std::swap(below, here);
  }
}

}  // namespace engine
