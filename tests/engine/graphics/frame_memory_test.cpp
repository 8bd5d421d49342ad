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
    const int first = static_cast<int>(frame.vertices.size());
    for (const Vec2& at :
         {rect.min(), Vec2(rect.max().x, rect.y), rect.max(), rect.min(), rect.max(), Vec2(rect.x, rect.max().y)}) {
      frame.vertices.push_back({at, {}, {255, 255, 255, 255}});
    }
    frame.batches.push_back({texture, false, Rect::Between({}, kScreen), first, 6});
    return *this;
  }
};

bool Covers(const std::vector<Rect>& areas, Vec2 point) {
  return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(point); });
}

const Rect kWhole = Rect::Between({}, kScreen);

TEST(FrameMemoryTest, DrawsAFrameOnlyWhereItDiffersFromTheOneShown) {
  FrameMemory memory;
  const Frame still = Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 50, 50}).frame;
  EXPECT_TRUE(memory.Next(still, kScreen).whole);
  const FrameMemory::Plan& same = memory.Next(still, kScreen);
  EXPECT_FALSE(same.whole);
  EXPECT_THAT(same.changed, testing::IsEmpty()) << "the same picture is not drawn again";

  const Frame moved = Quads().Add(kBackdrop, kWhole).Add(kSprite, {600, 300, 50, 50}).frame;
  const FrameMemory::Plan& plan = memory.Next(moved, kScreen);
  ASSERT_FALSE(plan.whole);
  EXPECT_TRUE(Covers(plan.changed, {125, 125})) << "where it was";
  EXPECT_TRUE(Covers(plan.changed, {625, 325})) << "where it is";
  EXPECT_FALSE(Covers(plan.changed, {400, 240})) << "the backdrop between";
  for (const Rect& area : plan.changed) EXPECT_TRUE(kWhole.Intersection(area) == area);

  // A sprite that comes between the others leaves them paired.
  const Frame more =
      Quads().Add(kBackdrop, kWhole).Add(kOther, {300, 50, 20, 20}).Add(kSprite, {600, 300, 50, 50}).frame;
  const FrameMemory::Plan& added = memory.Next(more, kScreen);
  ASSERT_FALSE(added.whole);
  EXPECT_TRUE(Covers(added.changed, {310, 60}));
  EXPECT_FALSE(Covers(added.changed, {625, 325}));
}

TEST(FrameMemoryTest, ATextureThatChangesIsDrawnAgainWhereverItIsUsed) {
  FrameMemory memory;
  const Frame frame =
      Quads().Add(kBackdrop, kWhole).Add(kSprite, {100, 100, 50, 50}).Add(kSprite, {500, 100, 50, 50}).frame;
  memory.Next(frame, kScreen);
  memory.Touched(kSprite);
  const FrameMemory::Plan& plan = memory.Next(frame, kScreen);
  ASSERT_FALSE(plan.whole);
  EXPECT_TRUE(Covers(plan.changed, {125, 125}));
  EXPECT_TRUE(Covers(plan.changed, {525, 125}));
  EXPECT_FALSE(Covers(plan.changed, {400, 400}));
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
    memory.Next(frame, kScreen);
    EXPECT_TRUE(whole(memory)) << name;
  }
}

}  // namespace
