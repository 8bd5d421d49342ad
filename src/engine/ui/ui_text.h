#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// A text set in a rectangle. Touches pass through it, unless it is made touchable.
class UiText final : public UiGraphic, private TextStyle {
 public:
  static void Describe(Schema<UiText>& schema);

  UiText();

  const std::string& text() const { return text_; }
  void set_text(std::string_view text) { text_ = text; }
  // Size, alignment, best fit and so on; change it freely.
  TextStyle& style() { return *this; }
  void set_outline(float width, Color color);

  // The lines as they are drawn, in the object's own space.
  const TextLayout& layout();

  void Draw(DrawList& list, const Affine& to_screen, Color tint) override;

 private:
  friend class Schema<UiText>;

  std::string text_;
  float outline_ = 0;
  Color outline_color_ = TextPaint{}.outline_color;

  // The last layout, and what it was made from.
  TextLayout layout_;
  std::string set_text_;
  TextStyle set_style_;
  Rect set_area_;
};

}  // namespace engine
