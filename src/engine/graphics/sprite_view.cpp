/*
 * Places a sprite by its object's placement, for bounds, drawing and work done ahead.
 */
#include "engine/graphics/sprite_view.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"

namespace engine {

void SpriteView::Describe(Schema<SpriteView>& schema) {
  schema.Inherit<Visual>();
  schema.Field("sprite", &SpriteView::sprite_);
  schema.Field("color", &SpriteView::color_);
  schema.Field("mask", &SpriteView::mask_);
}

Rect SpriteView::WorldBounds() const { return object().placement().Bounds(sprite_.bounds()); }

void SpriteView::Draw(DrawList& list, const Affine& world_to_screen) {
  // The rightmost transform applies first: sprite to world, then world to screen.
  const Affine to_screen = world_to_screen * Affine::Of(object().placement());
  mask_ ? list.DrawMasked(to_screen, sprite_, color_, mask_->image()) : list.DrawSprite(to_screen, sprite_, color_);
}

void SpriteView::Prepare(DrawList& list, const Affine& world_to_screen) {
  // Must match the transform in Draw, or what is prepared would be for another size or place.
  list.Prepare(world_to_screen * Affine::Of(object().placement()), sprite_);
}

}  // namespace engine
