#pragma once

#include <span>
#include <vector>

#include "engine/graphics/affine.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"

namespace engine {

// The widths of a nine-slice picture's fixed edges, in its drawing's pixels.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// Collects a frame: what is added later lies on top. Each `to_screen` leads to pixels from the bottom left.
// What is out of view is dropped, and neighbours that share a texture become one batch.
class DrawList {
 public:
  // Starts `frame` afresh at its present size.
  DrawList(Frame& frame, TextureStore& textures);

  Vec2 size() const { return frame_.size; }

  void Fill(const Affine& to_screen, const Rect& rect, Color color);
  // In the sprite's own space.
  void DrawSprite(const Affine& to_screen, const Sprite& sprite, Color color);
  // From the texture that suits `stretch` pixels to the unit, whatever its size is now.
  void DrawSprite(const Affine& to_screen, const Sprite& sprite, Color color, Vec2 stretch);
  // The sprite's box stretched over `rect`; an empty sprite is plain colour.
  void DrawImage(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color);
  // Only the part inside a convex polygon of at most 8 corners, with (0, 0) to (1, 1) spanning `rect`.
  void DrawImagePart(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color,
                     std::span<const Vec2> polygon);
  // One pixel of the border takes `border_scale` units of `rect`, or less where the borders would meet.
  void DrawSliced(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color, SliceBorder border,
                  float border_scale = 1);
  // The mask lies over the sprite's box, and hides the sprite as far as it is opaque.
  void DrawMasked(const Affine& to_screen, const Sprite& sprite, Color color, const Image& mask);
  void DrawText(const Affine& to_screen, const TextLayout& text, const TextPaint& paint);

  // Until the matching pop, draws only inside this rectangle of the screen and those pushed before it.
  void PushClip(const Rect& screen_rect);
  void PopClip();

  // Draws nothing, but has the sprite rasterised for when it is drawn like this, here or elsewhere.
  void Prepare(const Affine& to_screen, const Sprite& sprite);

 private:
  static constexpr int kMaxClips = 16;

  class Polygon;

  // The part of a sprite's space that is in view, or within that share of the screen's size around it.
  Rect InView(const Affine& to_screen, float margin = 0) const;
  void AddSprite(const Affine& to_screen, const Sprite& sprite, const Polygon& polygon, Color color, Vec2 stretch);
  void AddPolygon(const Affine& to_screen, const Polygon& polygon, Color color, TextureId texture = TextureId::None,
                  const Affine& to_uv = {}, bool opaque = true);
  void AddGlyphs(const Affine& to_screen, const TextLayout& text, const TextPaint& paint, int size, int outline);

  Frame& frame_;
  TextureStore& textures_;
  Rect clip_;
  std::array<Rect, kMaxClips> outer_clips_;
  int clip_depth_ = 0;
};

}  // namespace engine
