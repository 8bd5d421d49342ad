/*
 * Builds simple frames out of coloured rectangles and measures how far two images differ.
 */
#include "support/plain_frames.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

void AddRect(Frame& frame, const Rect& rect, std::array<uint8_t, 4> color, bool blended) {
  const int first = static_cast<int>(frame.vertices.size());
  const Vec2 a = rect.min(), b{rect.max().x, rect.y}, c = rect.max(), d{rect.x, rect.max().y};
  // Two triangles, a-b-c and a-c-d, share the diagonal. They take six vertices, so a second
  // rectangle starts at 6.
  for (const Vec2& at : {a, b, c, a, c, d}) frame.vertices.push_back({at, {}, color});
  frame.batches.push_back({TextureId::None, blended, Rect::Between({}, frame.size), first, 6});
}

int LargestDifference(const Image& one, const Image& other) {
  int most = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    // Compares the three low bytes of a pixel and ignores the top one. The other image needs at
    // least as many pixels as the first.
    for (int shift = 0; shift < 24; shift += 8)
      most = std::max(most, std::abs(int(one.pixels[i] >> shift & 0xff) - int(other.pixels[i] >> shift & 0xff)));
  }
  return most;
}
