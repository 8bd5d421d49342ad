#pragma once

#include "engine/graphics/render_target.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace engine {

// Shows a sprite with its pivot at the object.
class SpriteView : public Visual {
 public:
  static void Describe(Schema<SpriteView>& schema);

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Multiplies the sprite's own colours.
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  void set_alpha(float alpha) { color_.a = alpha; }
  // Lies over the sprite's box, and hides the sprite where it has been stamped.
  const Ref<RenderTarget>& mask() const { return mask_; }
  void set_mask(Ref<RenderTarget> mask) { mask_ = std::move(mask); }

  // The upright box around it in the world.
  Rect WorldBounds() const;

  void Draw(DrawList& list, const Affine& world_to_screen) override;
  void Prepare(DrawList& list, const Affine& world_to_screen) override;

 private:
  Sprite sprite_;
  Color color_;
  Ref<RenderTarget> mask_;
};

}  // namespace engine
