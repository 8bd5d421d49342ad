#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// How a text is set. Lengths are in the units of the box that it is set in.
struct TextStyle {
  float size = 32;
  TextAlign align = TextAlign::Center;
  bool bold = true;  // False sets it in the regular face, from which <b> stands out.
  bool rich = true;  // Reads <b>, <color=red> and <color=#rrggbb>; any other tag is shown as it stands.
  bool wrap = true;  // Breaks lines at the box's width, between words where it can.
  float line_spacing = 1;
  // Best fit: the largest size in this range at which the text fits its box, in place of `size`.
  bool best_fit = false;
  float min_size = 10, max_size = 40;

  bool operator==(const TextStyle&) const = default;
};

// The colours that a set text is drawn in. Colour tags replace `color`, but for its alpha.
struct TextPaint {
  Color color = kWhite;
  float outline = 0;  // Its width, in the text's units.
  Color outline_color = Color::Bytes(0x4a, 0x2c, 0x3a);
};

// A UTF-8 text broken into lines and placed in a box (y up). It needs no picture. Keep it until the text changes.
class TextLayout {
 public:
  struct Glyph {
    char32_t code;
    Vec2 at;  // On the baseline.
    float advance;
    int offset;  // Of its first byte in the text.
    bool bold, tinted;
    Color tint;
  };

  TextLayout() = default;
  // A text that does not fit spills over the box. Without `wrap`, an empty box is a point to align to.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // From one baseline to the next.
  static float LineHeight(const TextStyle& style);

  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  // The size that was used, which best fit may have chosen.
  float font_size() const { return font_size_; }
  int line_count() const { return line_count_; }
  // The box around the lines.
  const Rect& bounds() const { return bounds_; }
  // On the baseline behind the last glyph: where a caret stands.
  Vec2 end() const { return end_; }

 private:
  std::vector<Glyph> glyphs_;
  float font_size_ = 0;
  int line_count_ = 0;
  Rect bounds_;
  Vec2 end_;
};

}  // namespace engine
