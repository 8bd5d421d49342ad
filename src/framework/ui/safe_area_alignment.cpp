/*
 * Places its object within the safe area or the whole screen. CalculatePosition turns the chosen
 * pixel rectangle into world bounds and leaves the arithmetic to Alignment; SetAlignment supplies
 * the component's fields and the current camera. Nothing here watches the screen, so after a
 * change of size or safe area SetAlignment has to be called again.
 */
#include "framework/ui/safe_area_alignment.h"

#include "engine/device/screen.h"
#include "framework/ui/alignment.h"
#include "framework/ui/get_screen.h"

namespace Zuv {
namespace {

// The values match.
auto Plain(SafeAreaAlignment::hAlignment align) { return static_cast<Alignment::hAlignment>(align); }
// The cast checks nothing, so a value added or moved in one enum needs the same change in the
// other, or objects would silently align differently.
auto Plain(SafeAreaAlignment::vAlignment align) { return static_cast<Alignment::vAlignment>(align); }

}  // namespace

void SafeAreaAlignment::Describe(Schema<SafeAreaAlignment>& schema) {
  schema.Field("awakeApply", &SafeAreaAlignment::awakeApply);
  schema.Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea);
  schema.Field("hAlign", &SafeAreaAlignment::hAlign);
  schema.Field("vAlign", &SafeAreaAlignment::vAlign);
  schema.Field("xOffset", &SafeAreaAlignment::xOffset);
  schema.Field("yOffset", &SafeAreaAlignment::yOffset);
  schema.Action("SetAlignment", &SafeAreaAlignment::SetAlignment);
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
  // Both rectangles are in pixels; the full one runs from the origin to the screen's size.
  const Rect pixels = relativeSafeArea ? Screen::safe_area() : Rect::Between({}, Screen::size());
  return Alignment::CalculatePosition(current, mainCamera.screen_to_world().Bounds(pixels), Plain(horizontal),
                                      Plain(vertical), {xOffset, yOffset});
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                                   vAlignment vertical) {
  return Alignment::CalculateOffsetForPosition(position, mainCamera, Plain(horizontal), Plain(vertical));
}

void SafeAreaAlignment::SetAlignment() {
  // A camera must exist by now, since the reference is dereferenced at once.
  object().set_position(CalculatePosition(object().position(), *GetScreen::FindCamera(), hAlign, vAlign, xOffset,
                                          yOffset, relativeSafeArea));
}

void SafeAreaAlignment::OnCreated() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnFirstFrame() {
  // Tests the flag the opposite way from OnCreated, so with an unchanged flag the object is
  // aligned once, not twice.
  if (!awakeApply) SetAlignment();
}

}  // namespace Zuv
