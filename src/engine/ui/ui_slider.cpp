/*
 * Keeps a value within a range, shows it through the anchors of bar and handle, and turns pointer
 * positions back into values. Every change goes through set_value, which updates the anchors
 * first, then runs the actions, then raises OnChanged.
 */
#include "engine/ui/ui_slider.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"

namespace engine {

void UiSlider::Describe(Schema<UiSlider>& schema) {
  schema.Inherit<UiControl>();
  schema.Field("value", &UiSlider::value_);
  schema.Field("min", &UiSlider::min_);
  schema.Field("max", &UiSlider::max_);
  schema.Field("vertical", &UiSlider::vertical_);
  schema.Field("bar", &UiSlider::bar_);
  schema.Field("handle", &UiSlider::handle_);
  schema.Field("onChange", &UiSlider::actions_);
  schema.Copied(&UiSlider::handle_share_);
}

UiSlider::UiSlider() {
  set_squash(0);
  set_hit_size({});
  set_locked_color(kWhite);
}

void UiSlider::set_value(float value) {
  value = std::max(min_, std::min(value, max_));
  // An unchanged value stops here, so a listener that writes the same value back starts no loop.
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  actions_(Data::Parse(fmt::format("{}", value), name()));
  OnChanged(value);
}

void UiSlider::set_range(float min, float max) {
  min_ = min;
  max_ = max;
  set_value(value_);
  // An unchanged value can still sit elsewhere: 1 is the end of 0 to 1 but the middle of 0 to 2.
  ShowValue();
}

void UiSlider::set_handle_share(float share) {
  if (std::exchange(handle_share_, share) != share) ShowValue();
}

void UiSlider::OnCreated() {
  UiControl::OnCreated();
  ShowValue();
}

void UiSlider::OnPointerPress(const PointerEvent& event) {
  UiControl::OnPointerPress(event);
  OnPointerDrag(event);
}

void UiSlider::OnPointerDrag(const PointerEvent& event) {
  const Rect track = rect().area();
  if (!usable() || track.empty() || handle_share_ >= 1) return;
  const Vec2 along = (Canvas::ScreenToLocal(object(), event.position) - track.min()) / track.size();
  // The pointer holds the handle's middle: with a share of 0.25, 0.2 along the track gives (0.2 -
  // 0.125) / 0.75 = 0.1 of the range. A share of 1 would divide by zero, hence the check above.
  set_value(Lerp(min_, max_, (along[vertical_] - handle_share_ / 2) / (1 - handle_share_)));
}

void UiSlider::ShowValue() const {
  const auto span = [&](const Ref<UiRect>& part, float from, float to) {
    if (!part) return;
    Anchors anchors = part->anchors();
    anchors.min[vertical_] = from;
    anchors.max[vertical_] = to;
    part->set_anchors(anchors);
  };
  span(bar_, 0, fraction());
  const float handle_start = fraction() * (1 - handle_share_);
  span(handle_, handle_start, handle_start + handle_share_);
}

}  // namespace engine
