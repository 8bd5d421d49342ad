/*
 * Places an object relative to the camera's view, and works out the reverse: the offset that a
 * given position stands for. Both directions reduce the view to one Ruler per axis, an origin and
 * a unit, and leave z alone. The component applies its settings by itself once, on creation or on
 * the first frame, and SetAlignment is also offered as an action to apply them again.
 */
#include "framework/ui/alignment.h"

#include "framework/ui/get_screen.h"

namespace Zuv {
namespace {

using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

// Offsets along one axis count from `origin`, in steps of `unit`. A unit of 0 leaves the axis alone.
struct Ruler {
  float origin = 0, unit = 0;

  // For a view from x = -8 to 8, centerRelative gives origin 0 and unit 8: offset 0.5 lands at 4,
  // and OffsetOf(4) gives 0.5 back.
  float PositionAt(float offset, float current) const { return unit != 0 ? origin + unit * offset : current; }
  float OffsetOf(float position) const { return unit != 0 ? (position - origin) / unit : 0; }
};

Ruler RulerFor(const Rect& view, H align) {
  // Indexed by the enum's value, so the rows must keep the order of hAlignment. The empty first
  // row, for none, has unit 0 and so keeps the current coordinate.
  const Ruler rulers[] = {{}, {view.x, 1}, {view.center().x, 1}, {view.max().x, 1}, {view.center().x, view.width / 2}};
  return rulers[static_cast<int>(align)];
}

Ruler RulerFor(const Rect& view, V align) {
  // In the order of vAlignment. The top is max().y, so y grows upwards and an offset that stays
  // inside the view from there is negative.
  const Ruler rulers[] = {{}, {view.max().y, 1}, {view.center().y, 1}, {view.y, 1}, {view.center().y, view.height / 2}};
  return rulers[static_cast<int>(align)];
}

Rect ViewOf(const Camera& camera) { return Rect::Between(GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera)); }

}  // namespace

void Alignment::Describe(Schema<Alignment>& schema) {
  schema.Field("awakeApply", &Alignment::awakeApply);
  schema.Field("relative", &Alignment::relative);
  schema.Field("hAlign", &Alignment::hAlign);
  schema.Field("vAlign", &Alignment::vAlign);
  schema.Field("xOffset", &Alignment::xOffset);
  schema.Field("yOffset", &Alignment::yOffset);
  schema.Action("SetAlignment", &Alignment::SetAlignment);
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& mainCamera, H horizontal, V vertical, float xOffset,
                                  float yOffset) {
  return CalculatePosition(current, ViewOf(mainCamera), horizontal, vertical, {xOffset, yOffset});
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Rect& view, H horizontal, V vertical, Vec2 offset) {
  return {RulerFor(view, horizontal).PositionAt(offset.x, current.x),
          RulerFor(view, vertical).PositionAt(offset.y, current.y), current.z};
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, H horizontal, V vertical) {
  const Rect view = ViewOf(mainCamera);
  return {RulerFor(view, horizontal).OffsetOf(position.x), RulerFor(view, vertical).OffsetOf(position.y)};
}

void Alignment::SetAlignment() {
  // `relative` overrides both axes for this call only; the stored hAlign and vAlign are not
  // changed.
  object().set_position(CalculatePosition(object().position(), *GetScreen::FindCamera(),
                                          relative ? H::centerRelative : hAlign, relative ? V::centerRelative : vAlign,
                                          xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
  const Vec2 offset = CalculateOffsetForPosition(object().position(), *GetScreen::FindCamera(), hAlign, vAlign);
  xOffset = offset.x;
  yOffset = offset.y;
  hAlign = H::centerRelative;
  vAlign = V::centerRelative;
}

void Alignment::OnCreated() {
  if (awakeApply) SetAlignment();
}

void Alignment::OnFirstFrame() {
  // The opposite test to OnCreated's, so only one of the two callbacks applies the alignment.
  if (!awakeApply) SetAlignment();
}

}  // namespace Zuv
