/*
 * Compares each new frame with a copy of the last one and plans which squares must be drawn again.
 * Next decides whether comparing makes sense at all, lets Compare pair the batches and find
 * differing triangles, and then stores the new frame. MarkTriangle turns each difference into
 * squares, keeping the lowest batch place for each. Textures reported as touched count as
 * different for one comparison and are then forgotten.
 */
#include "engine/graphics/frame_memory.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool SameTriangle(const Frame& a, size_t in_a, const Frame& b, size_t in_b) {
  // Compares bytes rather than values, so even 0 and -0 count as different; that costs some
  // drawing but misses no change.
  return std::memcmp(&a.vertices[in_a], &b.vertices[in_b], 3 * sizeof(Frame::Vertex)) == 0;
}

// Drawn from the same texture, in the same way, with as many triangles.
bool Alike(const Frame::Batch& a, const Frame::Batch& b) {
  return a.texture == b.texture && a.blended == b.blended && a.clip == b.clip && a.count == b.count;
}

}  // namespace

const FrameMemory::Plan& FrameMemory::Next(const Frame& frame, Vec2 output) {
  // Nothing is compared for a whole frame, so this stays false and the squares stay unmarked. Read
  // `whole` first.
  plan_.any_changed = false;
  plan_.whole = !any_shown_ || output != output_ || frame.size != shown_.size || frame.background != shown_.background;
  plan_.cells = glm::ivec2(glm::ceil(frame.size / kCell));
  plan_.first_changed.assign(static_cast<size_t>(plan_.cells.x * plan_.cells.y), kUnchanged);
  if (!plan_.whole) {
    const float scale = std::min(output.x / frame.size.x, output.y / frame.size.y);
    // Half an output pixel, in the frame's pixels: at a scale of 2 it is 0.25.
    grazing_ = scale == 1 ? 0 : 0.5f / scale;
    Compare(shown_, frame);
  }

  // Stored only after Compare, which still needs the old frame.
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
  // With A B C before and A X B C now, front is 1 and back is 2, which leaves only X unpaired. The
  // back run stops at `fewer - front`, so that no batch is paired twice.
  size_t front = 0, back = 0;
  while (front < fewer && Alike(before[front], now[front])) ++front;
  while (back < fewer - front && Alike(before[before.size() - 1 - back], now[now.size() - 1 - back])) ++back;
  plan_.in_place_below = before.size() == now.size() ? now.size() : front;

  // Each batch marks its squares with its place in the new frame; those of the old frame that were not paired, with
  // the first place where the two differ.
  const auto mark_all = [&](const Frame& in, const Frame::Batch& batch, size_t place) {
    for (int vertex = 0; vertex < batch.count; vertex += 3)
      MarkTriangle(in, static_cast<size_t>(batch.first + vertex), batch.clip, place);
  };
  const auto pair = [&](const Frame::Batch& old_batch, const Frame::Batch& new_batch, size_t place) {
    // The vertices may be equal while the texture's pixels are not, so comparing triangles would
    // miss the change.
    if (touched_.contains(new_batch.texture)) {
      mark_all(shown, old_batch, place);
      mark_all(frame, new_batch, place);
      return;
    }
    for (int vertex = 0; vertex < new_batch.count; vertex += 3) {
      const auto in_old = static_cast<size_t>(old_batch.first + vertex),
                 in_new = static_cast<size_t>(new_batch.first + vertex);
      if (SameTriangle(shown, in_old, frame, in_new)) continue;
      MarkTriangle(shown, in_old, old_batch.clip, place);
      MarkTriangle(frame, in_new, new_batch.clip, place);
    }
  };
  for (size_t i = 0; i < front; ++i) pair(before[i], now[i], i);
  for (size_t i = 1; i <= back; ++i) pair(before[before.size() - i], now[now.size() - i], now.size() - i);
  // What has gone must be cleared too, though it has no place in the new frame.
  for (size_t i = front; i < before.size() - back; ++i) mark_all(shown, before[i], front);
  for (size_t i = front; i < now.size() - back; ++i) mark_all(frame, now[i], i);
}

void FrameMemory::MarkTriangle(const Frame& frame, size_t first, const Rect& clip, size_t batch) {
  const Vec2 a = frame.vertices[first].at, b = frame.vertices[first + 1].at, c = frame.vertices[first + 2].at;
  const Rect drawn = Rect::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))).Intersection(clip);
  // What the clip hides entirely marks nothing, so a change there can leave any_changed false.
  if (drawn.empty()) return;
  const Rect area = Rect::Between(drawn.min() - grazing_, drawn.max() + grazing_);
  const glm::ivec2 cells = plan_.cells;
  // Both ends are inclusive: with no grazing, x from 40 to 100 covers columns 0 to 2. Clamping
  // keeps the indices valid for what reaches past the frame.
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(area.min() / kCell)), glm::ivec2(0), cells - 1);
  const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor(area.max() / kCell)), glm::ivec2(0), cells - 1);
  const auto place = static_cast<uint32_t>(batch);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      uint32_t& first_changed = plan_.first_changed[static_cast<size_t>(y * cells.x + x)];
      // Taking the minimum makes the order of marking irrelevant: places 5 and 2 leave 2 either
      // way.
      first_changed = std::min(first_changed, place);
    }
  }
  plan_.any_changed = true;
}

}  // namespace engine
