/*
 * Places the letters of a text inside a box. Text and tags are first read into glyphs with
 * advances at size 1, then broken into lines; with best_fit the breaking is repeated to search for
 * a large size that fits. The constructor finally scales the advances and sets positions, with y
 * pointing up. One list of glyphs serves for the sizes tried, since the room is divided by the
 * size instead.
 */
#include "engine/graphics/text_layout.h"

#include <utf8proc.h>

#include <charconv>
#include <optional>
#include <span>

#include "engine/core/names.h"
#include "engine/graphics/font.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

// At size 1. The baseline lies so that capitals and digits stand in the middle of their line.
constexpr float kLineHeight = 1.25f, kBaseline = 0.98f;
// Ten halvings narrow the range to 1/1024 of it: from 10 to 50 that is 0.04.
constexpr int kFitRounds = 10;

std::optional<Color> ParseTagColor(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"black", "#000000"},  {"white", "#ffffff"}, {"grey", "#808080"}, {"red", "#ff0000"},  {"orange", "#ffa500"},
      {"yellow", "#ffff00"}, {"green", "#008000"}, {"lime", "#00ff00"}, {"blue", "#0000ff"}, {"cyan", "#00ffff"}};
  for (const auto& [known, hex] : kNames) {
    if (EqualIgnoringCase(name, known)) name = hex;
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  if (std::from_chars(name.data() + 1, name.data() + name.size(), value, 16).ptr != name.data() + name.size())
    return std::nullopt;
  if (name.size() == 7) value = value << 8 | 0xff;
  return Color::Bytes(value >> 24, value >> 16 & 0xff, value >> 8 & 0xff, value & 0xff);
}

// The tags that are open at a point of a text.
struct Markup {
  // Follows the tag at the start of `text` and returns its length; 0 when there is none.
  size_t Follow(std::string_view text) {
    constexpr std::string_view kColor = "<color=";
    if (!text.starts_with('<')) return 0;
    // Without a closing bracket npos + 1 wraps to 0, so the tag is empty and the text is kept as
    // letters.
    const std::string_view tag = text.substr(0, text.find('>') + 1);
    if (tag == "<b>") {
      ++bold;
    } else if (tag == "</b>" && bold > 0) {
      --bold;
    } else if (tag == "</color>" && !tints.empty()) {
      tints.pop_back();
    } else if (!tag.starts_with(kColor)) {
      return 0;
    } else if (const auto tint = ParseTagColor(tag.substr(kColor.size(), tag.size() - kColor.size() - 1))) {
      tints.push_back(*tint);
    } else {
      return 0;
    }
    return tag.size();
  }

  int bold = 0;
  std::vector<Color> tints;
};

// The letters of a text, not yet placed, with their advances at size 1.
std::vector<Glyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
  std::vector<Glyph> glyphs;
  Markup markup;
  for (size_t offset = 0; offset < text.size();) {
    if (const size_t tag = style.rich ? markup.Follow(text.substr(offset)) : 0) {
      offset += tag;
      continue;
    }
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(&text[offset]), text.size() - offset, &code);
    // A faulty byte shows as a question mark, and the step below is then one byte, so reading goes
    // on.
    if (length <= 0) code = '?';
    if (code == '\t') code = ' ';
    if (code >= ' ' || code == '\n') {
      const bool bold = style.bold || markup.bold > 0, tinted = !markup.tints.empty();
      glyphs.push_back({.code = static_cast<char32_t>(code),
                        .advance = code == '\n' ? 0 : Font::Advance(code, bold),
                        .offset = static_cast<int>(offset),
                        .bold = bold,
                        .tinted = tinted,
                        .tint = tinted ? markup.tints.back() : kWhite});
    }
    offset += std::max<ptrdiff_t>(length, 1);
  }
  return glyphs;
}

// A text broken into lines, at size 1.
struct Lines {
  struct Line {
    size_t first, end;
    float width;  // Without the blanks at its end.
  };

  Lines(std::span<const Glyph> glyphs, float room) {
    Line line{}, to_last_blank{};
    float pen = 0;
    for (size_t i = 0; i < glyphs.size();) {
      const Glyph& glyph = glyphs[i];
      const bool blank = glyph.code == ' ' || glyph.code == '\n';
      // A line takes at least one letter, or a narrow box would never let the loop move on. The
      // factor forgives rounding when a word fits exactly.
      const bool full = !blank && i > line.first && pen + glyph.advance > room * 1.0001f;
      // The blank must lie in this line, not be left over from an earlier one. With room for 5
      // letters of width 1, "ab cdef" is full at e, falls back to "ab " with width 2, and reads
      // "cdef" again.
      if (full && to_last_blank.end > line.first) {
        line = to_last_blank;
      } else if (full) {
        splits_word = true;
      } else {
        pen += glyph.advance;
        line.end = ++i;
        if (blank) to_last_blank = line;
        if (!blank) line.width = pen;
        if (glyph.code != '\n') continue;
      }
      Add(line);
      i = line.end;
      line = {i, i, pen = 0};
    }
    // Also for an empty text or after a final newline, so there is at least one line and Height
    // can subtract one from the count.
    Add(line);
  }

  void Add(const Line& line) {
    all.push_back(line);
    width = std::max(width, line.width);
  }
  // The first line counts in full and the spacing stretches the others: three lines at spacing 2
  // are 1.25 * 5 = 6.25 high.
  float Height(const TextStyle& style) const { return kLineHeight * (1 + (all.size() - 1) * style.line_spacing); }

  std::vector<Line> all;
  float width = 0;
  bool splits_word = false;
};

Lines Break(std::span<const Glyph> glyphs, const TextStyle& style, const Rect& box, float size) {
  return {glyphs, style.wrap ? box.width / size : INFINITY};
}

float BestSize(std::span<const Glyph> glyphs, const TextStyle& style, const Rect& box) {
  const auto fits = [&](float size) {
    const Lines lines = Break(glyphs, style, box, size);
    return !lines.splits_word && lines.width * size <= box.width * 1.0001f && lines.Height(style) * size <= box.height;
  };
  float low = std::min(style.min_size, style.max_size), high = style.max_size;
  if (fits(high)) return high;
  // Here high is a size that failed, and low is one that fits or the least size, which is returned
  // even when it does not fit. Halving relies on smaller sizes fitting whenever a larger one does.
  for (int round = 0; round < kFitRounds; ++round) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : glyphs_(ReadGlyphs(text, style)) {
  font_size_ = style.best_fit ? BestSize(glyphs_, style, box) : style.size;
  const Lines lines = Break(glyphs_, style, box, font_size_);
  line_count_ = static_cast<int>(lines.all.size());

  const int align = static_cast<int>(style.align);
  // Columns go from left to right and rows from top to bottom: 5 gives (1, 0.5), right and half
  // way up.
  const Vec2 share(align % 3 / 2.f, 1 - align / 3 / 2.f);  // Of the free room, to the left and below.
  const Vec2 size = Vec2(lines.width, lines.Height(style)) * font_size_;
  const Vec2 corner = box.min() + (box.size() - size) * share;
  bounds_ = {corner.x, corner.y, size.x, size.y};

  float baseline = bounds_.max().y - kBaseline * font_size_;
  for (const Lines::Line& line : lines.all) {
    // Each line is aligned by its own width, so blanks at its end hang past a right edge. After
    // the loop this is where the pen stands behind the last letter.
    end_ = {box.x + (box.width - line.width * font_size_) * share.x, baseline};
    for (Glyph& glyph : std::span(glyphs_).subspan(line.first, line.end - line.first)) {
      glyph.at = end_;
      // Turns the advance at size 1 into its final one, so the breaking has to be done before.
      glyph.advance *= font_size_;
      end_.x += glyph.advance;
    }
    baseline -= kLineHeight * style.line_spacing * font_size_;
  }
}

float TextLayout::LineHeight(const TextStyle& style) { return kLineHeight * style.line_spacing * style.size; }

}  // namespace engine
