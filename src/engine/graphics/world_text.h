#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/graphics/visual.h"

namespace engine {

// A text that stands in the world and sorts with the sprites. Its lengths are world units.
class WorldText : public Visual {
 public:
  static void Describe(Schema<WorldText>& schema);

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }

  void Draw(DrawList& list, const Affine& world_to_screen) override;

 private:
  std::string text_;
  Color color_;
  float size_ = 0.6f;
  TextAlign align_ = TextAlign::Center;
  Vec2 box_;  // Around the object. With one, the text wraps and shrinks to fit it.
  float outline_ = 0;
  Color outline_color_ = TextPaint().outline_color;

  TextLayout layout_;
  std::string laid_out_;
};

}  // namespace engine
