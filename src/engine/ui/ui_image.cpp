/*
 * Draws a sprite or plain colour over the rectangle, whole, nine-sliced or in part. Draw settles
 * the area and the colour, and DrawPart cuts out the shape of a fill below 1, in fractions of that
 * area.
 */
#include "engine/ui/ui_image.h"

#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

// Where a clock's hand meets the edge of the unit square, `turns` past twelve.
Vec2 HandTip(float turns) {
  const Vec2 way{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  // Dividing by twice the larger part puts that part exactly half a unit from the centre. An
  // eighth of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
  return Vec2(0.5f) + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
}

}  // namespace

void UiImage::Describe(Schema<UiImage>& schema) {
  schema.Inherit<UiGraphic>();
  schema.Field("sprite", &UiImage::sprite_);
  schema.Field("keepAspect", &UiImage::keep_aspect_);
  schema.Field("border", &UiImage::border_);
  schema.Field("fill", &UiImage::fill_);
  schema.Field("fillWay", &UiImage::fill_way_);
}

void UiImage::Draw(DrawList& list, const Affine& to_screen, Color tint) {
  Rect area = rect().area();
  const Color paint = color() * tint;
  if (area.empty() || paint.a <= 0 || fill_ <= 0) return;
  if (keep_aspect_ && sprite_) {
    // A 50 by 50 sprite in an area of 200 by 100 has room for 4 and 2 times its size; the smaller
    // wins, and it is drawn 100 by 100.
    const Vec2 room = area.size() / sprite_.pixel_size();
    area = Rect::Around(area.center(), sprite_.pixel_size() * std::min(room.x, room.y));
  }

  // A partial fill comes first, so the border has no effect below 1.
  if (fill_ < 1) {
    DrawPart(list, to_screen, area, paint);
  } else if (sprite_ && border_ != Vec4{}) {
    list.DrawSliced(to_screen, area, sprite_, paint, {border_.x, border_.y, border_.z, border_.w});
  } else {
    list.DrawImage(to_screen, area, sprite_, paint);
  }
}

void UiImage::DrawPart(DrawList& list, const Affine& to_screen, const Rect& area, Color paint) const {
  if (fill_way_ != FillWay::Radial) {
    const Vec2 end = fill_way_ == FillWay::Horizontal ? Vec2(fill_, 1) : Vec2(1, fill_);
    const Vec2 corners[] = {{0, 0}, {end.x, 0}, end, {0, end.y}};
    return list.DrawImagePart(to_screen, area, sprite_, paint, corners);
  }
  // A wedge of an eighth never passes a corner, so it is a triangle.
  constexpr float kWedge = 1.f / 8;
  // A fill of 0.3 takes three wedges: to 0.125, to 0.25, and a last one cut short at 0.3.
  for (float from = 0; from < fill_; from += kWedge) {
    const Vec2 corners[] = {Vec2(0.5f), HandTip(std::min(from + kWedge, fill_)), HandTip(from)};
    list.DrawImagePart(to_screen, area, sprite_, paint, corners);
  }
}

}  // namespace engine
