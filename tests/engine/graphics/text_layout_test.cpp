/*
 * Lays out short strings and compares the resulting glyphs with the expected line breaks, tag
 * effects and best-fit size. Lines flattens a layout to one string, so a single comparison covers
 * both the letters and the breaks.
 */
#include "engine/graphics/text_layout.h"

#include "support/engine_test.h"

namespace {

using TextLayoutTest = EngineTest;

// The visible letters, with '|' between lines.
std::u32string Lines(const TextLayout& layout) {
  // A line ends where the glyph's baseline differs from the one before. The layout must hold at
  // least one glyph, since front() is read first. Spaces are dropped, so "00 00" on one line reads
  // "0000".
  std::u32string text;
  float baseline = layout.glyphs().front().at.y;
  for (const TextLayout::Glyph& glyph : layout.glyphs()) {
    if (std::exchange(baseline, glyph.at.y) != glyph.at.y) text += U'|';
    if (glyph.code > ' ') text += glyph.code;
  }
  return text;
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndInsideOnlyThoseThatCannotFit) {
  // The box is as wide as six unwrapped zeros, so "000000" just fits, while eight zeros split into
  // six and two.
  const Rect box{0, 0, TextLayout("000000", {.wrap = false}, {}).bounds().width, 500};
  EXPECT_EQ(Lines({"00 00 000 000000 0\n0", {}, box}), U"0000|000|000000|0|0");
  EXPECT_EQ(Lines({"0 00000000", {}, box}), U"0|000000|00");
  EXPECT_EQ(Lines({"мама папа\xff", {}, box}), U"мама|папа?");
  // Even a box without width takes one letter per line.
  EXPECT_EQ(Lines({"00", {}, {}}), U"0|0");
}

TEST_F(TextLayoutTest, FollowsTheTagsThatItKnowsAndShowsTheRest) {
  const TextLayout layout("a<b>b<color=#ff0000>c</color></b><i>d<", {.bold = false, .wrap = false}, {});
  EXPECT_EQ(Lines(layout), U"abc<i>d<");
  const auto& glyphs = layout.glyphs();
  EXPECT_TRUE(!glyphs[0].bold && glyphs[1].bold && glyphs[2].bold && !glyphs[3].bold);
  EXPECT_TRUE(!glyphs[1].tinted && glyphs[2].tinted && !glyphs[3].tinted);
  EXPECT_EQ(glyphs[2].tint, (Color{1, 0, 0}));
  EXPECT_EQ(Lines({"<b>a</b>", {.rich = false, .wrap = false}, {}}), U"<b>a</b>");
}

TEST_F(TextLayoutTest, BestFitFillsTheBoxWithoutSplittingWords) {
  const TextStyle style{.align = TextAlign::BottomRight, .best_fit = true, .min_size = 5, .max_size = 100};
  const Rect box{10, 20, 200, 300};
  const TextLayout layout("Настройки игры", style, box);
  EXPECT_EQ(Lines(layout), U"Настройки|игры");
  EXPECT_NEAR(layout.bounds().width, box.width, 1);
  EXPECT_NEAR(layout.end().x, box.max().x, 0.01f);
  EXPECT_NEAR(layout.bounds().y, box.y, 0.01f);
  EXPECT_EQ(TextLayout("1", style, box).font_size(), 100);
}

}  // namespace
