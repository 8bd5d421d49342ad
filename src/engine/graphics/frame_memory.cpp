#include "engine/graphics/frame_memory.h"

#include <cstring>

namespace engine {
namespace {

bool SameTriangle(const Frame& a, size_t in_a, const Frame& b, size_t in_b) {
  return std::memcmp(&a.vertices[in_a], &b.vertices[in_b], 3 * sizeof(Frame::Vertex)) == 0;
}

// Drawn from the same texture, in the same way, with as many triangles.
bool Alike(const Frame::Batch& a, const Frame::Batch& b) {
  return a.texture == b.texture && a.blended == b.blended && a.clip == b.clip && a.count == b.count;
}

// Changed areas are gathered in squares of this many pixels: finer would draw less but spend more in calls.
constexpr float kCell = 48;

}  // namespace

const FrameMemory::Plan& FrameMemory::Next(const Frame& frame, Vec2 output) {
  plan_.changed.clear();
  plan_.whole = !any_shown_ || output != output_ || frame.size != shown_.size || frame.background != shown_.background;
  if (!plan_.whole) {
    cells_ = glm::ivec2(glm::ceil(frame.size / kCell));
    changed_cells_.assign(static_cast<size_t>(cells_.x * cells_.y), false);
    Compare(shown_, frame);
    Gather();
  }

  shown_.size = frame.size;
  shown_.background = frame.background;
  shown_.vertices.assign(frame.vertices.begin(), frame.vertices.end());
  shown_.batches.assign(frame.batches.begin(), frame.batches.end());
  output_ = output;
  any_shown_ = true;
  touched_.clear();
  return plan_;
}

void FrameMemory::Compare(const Frame& shown, const Frame& frame) {
  // Batches are paired from the front and from the back, so that one that comes or goes leaves the rest paired.
  const std::vector<Frame::Batch>&before = shown.batches, &now = frame.batches;
  const size_t fewer = std::min(before.size(), now.size());
  size_t front = 0, back = 0;
  while (front < fewer && Alike(before[front], now[front])) ++front;
  while (back < fewer - front && Alike(before[before.size() - 1 - back], now[now.size() - 1 - back])) ++back;

  const auto mark_all = [&](const Frame& in, const Frame::Batch& batch) {
    for (int vertex = 0; vertex < batch.count; vertex += 3)
      MarkTriangle(in, static_cast<size_t>(batch.first + vertex), batch.clip);
  };
  const auto pair = [&](const Frame::Batch& old_batch, const Frame::Batch& new_batch) {
    if (touched_.contains(new_batch.texture)) {
      mark_all(shown, old_batch);
      return mark_all(frame, new_batch);
    }
    for (int vertex = 0; vertex < new_batch.count; vertex += 3) {
      const auto in_old = static_cast<size_t>(old_batch.first + vertex),
                 in_new = static_cast<size_t>(new_batch.first + vertex);
      if (SameTriangle(shown, in_old, frame, in_new)) continue;
      MarkTriangle(shown, in_old, old_batch.clip);
      MarkTriangle(frame, in_new, new_batch.clip);
    }
  };
  for (size_t i = 0; i < front; ++i) pair(before[i], now[i]);
  for (size_t i = 1; i <= back; ++i) pair(before[before.size() - i], now[now.size() - i]);
  for (size_t i = front; i < before.size() - back; ++i) mark_all(shown, before[i]);
  for (size_t i = front; i < now.size() - back; ++i) mark_all(frame, now[i]);
}

void FrameMemory::MarkTriangle(const Frame& frame, size_t first, const Rect& clip) {
  const Vec2 a = frame.vertices[first].at, b = frame.vertices[first + 1].at, c = frame.vertices[first + 2].at;
  const Rect area = Rect::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))).Intersection(clip);
  if (area.empty()) return;
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(area.min() / kCell)), glm::ivec2(0), cells_ - 1);
  const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor(area.max() / kCell)), glm::ivec2(0), cells_ - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) changed_cells_[static_cast<size_t>(y * cells_.x + x)] = true;
  }
}

void FrameMemory::Gather() {
  const auto changed = [&](int x, int y) { return changed_cells_[static_cast<size_t>(y * cells_.x + x)]; };
  // Runs along each row; a run that has one of the same width straight below it grows down over it.
  std::vector<Rect>& areas = plan_.changed;
  std::vector<size_t> below, here;
  for (int y = 0; y < cells_.y; ++y) {
    here.clear();
    for (int x = 0; x < cells_.x; ++x) {
      if (!changed(x, y)) continue;
      int end = x + 1;
      while (end < cells_.x && changed(end, y)) ++end;
      const Rect run = Rect::Between(Vec2(x, y) * kCell, Vec2(end, y + 1) * kCell);
      const auto same =
          std::ranges::find_if(below, [&](size_t i) { return areas[i].x == run.x && areas[i].width == run.width; });
      if (same != below.end()) {
        areas[*same].height += kCell;
        here.push_back(*same);
      } else {
        here.push_back(areas.size());
        areas.push_back(run);
      }
      x = end;
    }
    std::swap(below, here);
  }
  const Rect frame = Rect::Between({}, shown_.size);
  for (Rect& area : areas) area = area.Intersection(frame);
}

}  // namespace engine
