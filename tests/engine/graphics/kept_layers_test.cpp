#include "engine/graphics/kept_layers.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/graphics/picture.h"
#include "support/plain_frames.h"

namespace {

using namespace engine;

constexpr float kCell = FrameMemory::kCell;
constexpr uint32_t kSame = FrameMemory::kUnchanged;
constexpr Vec2 kFrame(4 * kCell, 2 * kCell);
constexpr size_t kBatches = 8;

using From = KeptLayers::From;

// Changes in a frame of four squares by two, the first row at the bottom.
FrameMemory::Plan Changes(std::array<uint32_t, 8> first_changed, size_t in_place_below = kBatches) {
  FrameMemory::Plan plan;
  plan.whole = false;
  plan.cells = {4, 2};
  plan.first_changed.assign(first_changed.begin(), first_changed.end());
  plan.in_place_below = in_place_below;
  plan.any_changed = std::ranges::any_of(first_changed, [](uint32_t first) { return first != kSame; });
  return plan;
}

// How a square is drawn: from where, with the batches from which on; nothing when it is not drawn.
std::optional<std::pair<From, size_t>> Drawn(const KeptLayers::Plan& plan, int x, int y) {
  const Vec2 middle = (Vec2(x, y) + 0.5f) * kCell;
  for (const KeptLayers::Area& area : plan.draw) {
    if (area.rect.Contains(middle)) return std::pair(area.from, area.first);
  }
  return std::nullopt;
}

const KeptLayers::Plan& Next(KeptLayers& layers, const FrameMemory::Plan& changes) {
  return layers.Next(changes, kFrame, kBatches, true);
}

// The first two squares change at batch 5 every frame, the last of the row at batch 2.
const std::array<uint32_t, 8> kHigh{5, 5, kSame, 2, kSame, kSame, kSame, kSame};

TEST(KeptLayersTest, WhatChangesOnlyHighUpIsDrawnFromTheLayersOnceItHasBeenSteady) {
  KeptLayers layers;
  for (int frame = 1; frame < 10; ++frame) {
    const KeptLayers::Plan& plan = Next(layers, Changes(kHigh));
    EXPECT_EQ(plan.new_under, 0U) << frame;
    EXPECT_THAT(plan.keep, testing::IsEmpty()) << frame;
    EXPECT_EQ(Drawn(plan, 0, 0), std::pair(From::kBackground, size_t{0})) << frame;
  }
  const KeptLayers::Plan& steady = Next(layers, Changes(kHigh));
  EXPECT_EQ(steady.new_under, 2U) << "nothing below batch 2 has changed anywhere";
  ASSERT_EQ(steady.keep.size(), 1U);
  EXPECT_EQ(steady.keep[0].rect, Rect(0, 0, 2 * kCell, kCell));
  EXPECT_EQ(steady.keep[0].first, 2U);
  EXPECT_EQ(steady.keep[0].end, 5U);
  EXPECT_EQ(steady.keep[0].from, From::kUnder) << "the upper layer is drawn from the under-layer";
  EXPECT_EQ(steady.draw.size(), 2U) << "a part for each changed area, whatever its layers hold";
  EXPECT_EQ(Drawn(steady, 1, 0), std::pair(From::kUpper, size_t{5}));
  EXPECT_EQ(Drawn(steady, 3, 0), std::pair(From::kUnder, size_t{2}));
  EXPECT_EQ(Drawn(steady, 2, 0), std::nullopt) << "a square that has not changed is not drawn";
  EXPECT_THAT(Next(layers, Changes(kHigh)).keep, testing::IsEmpty()) << "it holds them now";

  // A change lower down in one square has the whole area drawn from the under-layer, until it is steady again, when
  // the area's squares all come to hold what lies below the lowest change.
  const KeptLayers::Plan& lower = Next(layers, Changes({4, 5, kSame, 2, kSame, kSame, kSame, kSame}));
  EXPECT_EQ(Drawn(lower, 1, 0), std::pair(From::kUnder, size_t{2}));
  for (int frame = 1; frame < 10; ++frame) EXPECT_EQ(Drawn(Next(layers, Changes(kHigh)), 1, 0)->first, From::kUnder);
  const KeptLayers::Plan& again = Next(layers, Changes(kHigh));
  ASSERT_EQ(again.keep.size(), 1U);
  EXPECT_EQ(again.keep[0].end, 4U);
  EXPECT_EQ(Drawn(again, 1, 0), std::pair(From::kUpper, size_t{4}));

  // A change below the under-layer lets it go.
  const KeptLayers::Plan& lowest = Next(layers, Changes({5, 5, kSame, 1, kSame, kSame, kSame, kSame}));
  EXPECT_EQ(layers.under(), 0U);
  EXPECT_LE(Drawn(lowest, 3, 0)->second, 1U);
}

TEST(KeptLayersTest, NeitherLayerIsUsedForWhatNoLongerStandsAtItsPlace) {
  struct Case {
    const char* name;
    size_t in_place_below;
    bool forget;
  };
  for (const auto& [name, in_place_below, forget] :
       {Case{"a batch came or went below", 1, false}, Case{"forgotten", kBatches, true}}) {
    KeptLayers layers;
    for (int frame = 0; frame < 10; ++frame) Next(layers, Changes(kHigh));
    if (forget) layers.Forget();
    const KeptLayers::Plan& plan = Next(layers, Changes(kHigh, in_place_below));
    EXPECT_EQ(layers.under(), 0U) << name;
    EXPECT_EQ(Drawn(plan, 0, 0), std::pair(From::kBackground, size_t{0})) << name;
    // What the upper layer shows, it has been given in this frame.
    for (const KeptLayers::Area& area : plan.draw) {
      if (area.from != From::kUpper) continue;
      EXPECT_TRUE(std::ranges::any_of(plan.keep, [&](const auto& kept) { return kept.rect == area.rect; })) << name;
    }
  }
}

TEST(KeptLayersTest, AFrameMostlyChangedOrOnAScreenThatForgetsIsDrawnWhole) {
  KeptLayers layers;
  EXPECT_TRUE(layers.Next(Changes(kHigh), kFrame, kBatches, false).whole);
  EXPECT_FALSE(Next(layers, Changes(kHigh)).whole);
  EXPECT_TRUE(Next(layers, Changes({5, 5, 5, 2, 5, 5, 5, kSame})).whole) << "seven squares of eight";
}

// Things that move at the bottom of one part of the screen and at the top of another, under and over still ones that
// blend: once the layer holds a different number of batches in each part, and again after a change below what it
// holds, every frame drawn from it looks as the same frame drawn whole.
TEST(KeptLayersTest, APictureDrawnFromTheLayersLooksAsDrawnWhole) {
  const std::unique_ptr<Picture> picture = OpenOffscreenPicture();
  Frame frame{.size = {320, 240}, .background = kWhite};
  for (int step = 0; step <= 40; ++step) {
    frame.vertices.clear();
    frame.batches.clear();
    AddRect(frame, {10, 10, 300, 220}, {0, 120, 0, 200}, true);
    AddRect(frame, {20 + 2.5f * step, 20 + 1.5f * step, 40, 30}, {200, 0, 0, 255}, false);
    AddRect(frame, {30, 30, 100, 80}, {0, 0, 64, 128}, true);
    const uint8_t shade = step < 30 ? 60 : 100;
    AddRect(frame, {150, 100, 120, 100}, {90, shade, 0, 160}, true);
    AddRect(frame, {160 + 1.5f * step, 90 + 0.75f * step, 30, 30}, {0, 0, 0, 255}, false);
    picture->Show(frame);
    if (step != 15 && step != 30 && step != 40) continue;
    const Image reused = picture->Shown();
    picture->set_reusing(false);
    picture->Show(frame);
    EXPECT_LE(LargestDifference(reused, picture->Shown()), 1) << "at step " << step;
    picture->set_reusing(true);
  }
}

}  // namespace
