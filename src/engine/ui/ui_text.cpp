/*
 * Draws styled text in its rectangle and lays it out lazily: setters just store values, and the
 * next layout() or visible Draw rebuilds the lines if needed.
 */
#include "engine/ui/ui_text.h"

#include "engine/graphics/draw_list.h"

namespace engine {

void UiText::Describe(Schema<UiText>& schema) {
  schema.Inherit<UiGraphic>();
  schema.Field("text", &UiText::text_);
  schema.Field("size", &TextStyle::size);
  schema.Field("align", &TextStyle::align);
  schema.Field("bold", &TextStyle::bold);
  schema.Field("rich", &TextStyle::rich);
  schema.Field("wrap", &TextStyle::wrap);
  schema.Field("lineSpacing", &TextStyle::line_spacing);
  schema.Field("bestFit", &TextStyle::best_fit);
  schema.Field("minSize", &TextStyle::min_size);
  schema.Field("maxSize", &TextStyle::max_size);
  schema.Field("outline", &UiText::outline_);
  schema.Field("outlineColor", &UiText::outline_color_);
}

UiText::UiText() { set_touchable(false); }

void UiText::set_outline(float width, Color color) {
  outline_ = width;
  outline_color_ = color;
}

const TextLayout& UiText::layout() {
  const Rect area = rect().area();
  // style() hands out the live style, so no setter could flag a change; comparing with the last
  // inputs catches it. References returned earlier see the new lines after a rebuild.
  if (text_ != set_text_ || style() != set_style_ || area != set_area_) {
    layout_ = TextLayout(text_, style(), area);
    set_text_ = text_;
    set_style_ = style();
    set_area_ = area;
  }
  return layout_;
}

void UiText::Draw(DrawList& list, const Affine& to_screen, Color tint) {
  const Color paint = color() * tint;
  // A fully transparent fill skips the outline and the layout too.
  if (paint.a > 0) list.DrawText(to_screen, layout(), {paint, outline_, outline_color_});
}

}  // namespace engine
