/*
 * Feeds a frame memory successive frames and reads from each plan which parts of the screen have
 * to be drawn again. Every quad is a batch of its own, so the order of the Add calls gives the
 * batch numbers that the tests expect, with the backdrop as 0. A memory has to be shown one frame
 * before it can compare, which is why the tests begin with a call to Next whose plan covers the
 * whole screen.
 */
#include "engine/graphics/frame_memory.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

constexpr Vec2 kScreen(800, 480);
const TextureId kBackdrop{1}, kSprite{2}, kOther{3};

// A frame of quads, each a batch of its own.
struct Quads {
  Frame frame{.size = kScreen};

  Quads& Add(TextureId texture, const Rect& rect) {
    // Taken before the vertices are added, so that the batch starts at its own six, the two
    // triangles of the rectangle.
    const int first = static_cast<int>(frame.vertices.size());
    for (const Vec2& at :
         {rect.min(), Vec2(rect.max().x, rect.y), rect.max(), rect.min(), rect.max(), Vec2(rect.x, rect.max().y)}) {
      frame.vertices.push_back({at, {}, {255, 255, 255, 255}});
    }
    frame.batches.push_back({texture, false, Rect::Between({}, kScreen), first, 6});
    return *this;
  }
};

// The first batch changed at a point of the frame, or -1 when nothing changed there.
int Changed(const FrameMemory::Plan& plan, Vec2 point) {
  // Squares are stored row by row. With 10 squares to a row, say, square (3, 2) would be entry 2 *
  // 10 + 3 = 23.
  const glm::ivec2 cell = glm::floor(point / FrameMemory::kCell);
  const uint32_t first = plan.first_changed[static_cast<size_t>(cell.y * plan.cells.x + cell.x)];
  return first == FrameMemory::kUnchanged ? -1 : static_cast<int>(first);
}

const Rect kWhole = Rect::Between({}, kScreen);

TEST(FrameMemoryTest, DrawsAFrameOnlyWhereItDiffersFromTheOneShown) {
  FrameMemory memory;
  const Frame still = Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 50, 50}).frame;
  EXPECT_TRUE(memory.Next(still, kScreen).whole) << "nothing was shown before";
  const FrameMemory::Plan& same = memory.Next(still, kScreen);
  EXPECT_FALSE(same.whole);
  EXPECT_FALSE(same.any_changed) << "the same picture is not drawn again";
  // Both batches stand at the same index as before, so the count of those in place is 2.
  EXPECT_EQ(same.in_place_below, 2U);

  const Frame moved = Quads().Add(kBackdrop, kWhole).Add(kSprite, {600, 300, 50, 50}).frame;
  const FrameMemory::Plan& plan = memory.Next(moved, kScreen);
  ASSERT_FALSE(plan.whole);
  EXPECT_TRUE(plan.any_changed);
  // The first change is batch 1, not 0: the backdrop below it is the same in both frames.
  EXPECT_EQ(Changed(plan, {125, 125}), 1) << "where it was, above the backdrop";
  EXPECT_EQ(Changed(plan, {625, 325}), 1) << "where it is";
  EXPECT_EQ(Changed(plan, {400, 240}), -1) << "the backdrop between";

  // A sprite that comes between the others leaves them paired, but not at their places.
  const Frame more =
      Quads().Add(kBackdrop, kWhole).Add(kOther, {300, 50, 20, 20}).Add(kSprite, {600, 300, 50, 50}).frame;
  const FrameMemory::Plan& added = memory.Next(more, kScreen);
  ASSERT_FALSE(added.whole);
  EXPECT_EQ(Changed(added, {310, 60}), 1);
  // The sprite went from batch 1 to batch 2 but looks the same, so its square stays unchanged.
  EXPECT_EQ(Changed(added, {625, 325}), -1);
  // Only the backdrop keeps its index, which is why this is 1 although both old batches found
  // their match.
  EXPECT_EQ(added.in_place_below, 1U);
}

TEST(FrameMemoryTest, ATextureThatChangesIsDrawnAgainWhereverItIsUsed) {
  FrameMemory memory;
  const Frame frame =
      Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 50, 50}).Add(kSprite, {500, 100, 50, 50}).frame;
  memory.Next(frame, kScreen);
  // The frame shown next is identical, so this call is the only sign that the texture's pixels are
  // new.
  memory.Touched(kSprite);
  const FrameMemory::Plan& plan = memory.Next(frame, kScreen);
  ASSERT_FALSE(plan.whole);
  EXPECT_EQ(Changed(plan, {125, 125}), 1);
  EXPECT_EQ(Changed(plan, {525, 125}), 2);
  EXPECT_EQ(Changed(plan, {400, 400}), -1);
}

// Drawn into an output larger or smaller than the frame, a pixel on a square's edge may belong to either square.
TEST(FrameMemoryTest, ForAScaledOutputATriangleMarksTheSquaresThatItsPixelsGraze) {
  // The sprite's far edge moves from 120 to 191.8. The point at 190 is in a square the sprite
  // covers, while the square with 195 begins just beyond that edge.
  const Frame still = Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 20, 20}).frame;
  const Frame moved = Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 20, 91.8f}).frame;
  for (const Vec2& output : {kScreen, kScreen * 1.5f}) {
    FrameMemory memory;
    memory.Next(still, output);
    const FrameMemory::Plan& plan = memory.Next(moved, output);
    EXPECT_EQ(Changed(plan, {110, 190}), 1) << output.x;
    // At the frame's own size the farther square is left alone; at 1200 by 720 it has to be marked
    // too.
    EXPECT_EQ(Changed(plan, {110, 195}), output == kScreen ? -1 : 1) << output.x;
  }
}

TEST(FrameMemoryTest, DrawsWholeAfterAChangeOfScreenOrWhenItHasForgotten) {
  const Frame frame = Quads().Add(kBackdrop, kWhole).frame;
  Frame other_background = frame;
  other_background.background = kWhite;
  Frame smaller = Quads().Add(kBackdrop, kWhole).frame;
  smaller.size = {400, 240};
  const std::vector<std::pair<const char*, std::function<bool(FrameMemory&)>>> cases{
      {"another output", [&](FrameMemory& memory) { return memory.Next(frame, {1600, 960}).whole; }},
      {"another size", [&](FrameMemory& memory) { return memory.Next(smaller, kScreen).whole; }},
      {"another background", [&](FrameMemory& memory) { return memory.Next(other_background, kScreen).whole; }},
      {"forgotten",
       [&](FrameMemory& memory) {
         memory.Forget();
         return memory.Next(frame, kScreen).whole;
       }},
  };
  for (const auto& [name, whole] : cases) {
    FrameMemory memory;
    // Without this first frame every case would be drawn whole merely for being the first, and
    // would prove nothing.
    memory.Next(frame, kScreen);
    EXPECT_TRUE(whole(memory)) << name;
  }
}

}  // namespace
