/*
 * Lays its text out at the first draw after the text has changed, then draws the kept layout
 * wherever the object stands.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"

namespace engine {

void WorldText::Describe(Schema<WorldText>& schema) {
  schema.Inherit<Visual>();
  schema.Field("text", &WorldText::text_);
  schema.Field("color", &WorldText::color_);
  schema.Field("size", &WorldText::size_);
  schema.Field("align", &WorldText::align_);
  schema.Field("box", &WorldText::box_);
  schema.Field("outline", &WorldText::outline_);
  schema.Field("outlineColor", &WorldText::outline_color_);
}

void WorldText::Draw(DrawList& list, const Affine& world_to_screen) {
  // Only a new text costs a layout, as placement, colour and outline are passed on at each draw.
  // An empty text matches the initial laid_out_ and keeps the empty layout.
  if (laid_out_ != text_) {
    const bool boxed = box_ != Vec2();
    const TextStyle style{
        .size = size_, .align = align_, .wrap = boxed, .best_fit = boxed, .min_size = size_ / 10, .max_size = size_};
    layout_ = TextLayout(text_, style, Rect::Around({}, box_));
    laid_out_ = text_;
  }
  list.DrawText(world_to_screen * Affine::Of(object().placement()), layout_, {color_, outline_, outline_color_});
}

}  // namespace engine
