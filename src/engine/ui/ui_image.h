#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// A sprite stretched over a rectangle, or plain colour without one. It may be nine-sliced, or shown only in part.
class UiImage final : public UiGraphic {
 public:
  // How a fill below 1 is shown: from the left, from the bottom, or clockwise from the top.
  enum class FillWay { Horizontal, Vertical, Radial };

  static void Describe(Schema<UiImage>& schema);

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }
  float fill() const { return fill_; }
  void set_fill(float fill) { fill_ = Clamp01(fill); }

  void Draw(DrawList& list, const Affine& to_screen, Color tint) override;

 private:
  void DrawPart(DrawList& list, const Affine& to_screen, const Rect& area, Color paint) const;

  Sprite sprite_;
  bool keep_aspect_ = false;
  Vec4 border_{};  // Left, bottom, right and top, in the drawing's pixels.
  float fill_ = 1;
  FillWay fill_way_ = FillWay::Horizontal;
};

}  // namespace engine
