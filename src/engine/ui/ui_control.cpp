/*
 * Keeps a control's lock, touch size and pressed look. A press sets the depth to 1 at once, and
 * after the release OnFrame brings it back to 0, so even the shortest tap shows.
 */
#include "engine/ui/ui_control.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.12f;

}  // namespace

void UiControl::Describe(Schema<UiControl>& schema) {
  schema.Field("interactable", &UiControl::interactable_);
  schema.Field("hitSize", &UiControl::hit_size_);
  schema.Field("squash", &UiControl::squash_);
  schema.Field("lockedColor", &UiControl::locked_color_);
}

bool UiControl::usable() const {
  // Starts at the control's own object; a disabled group locks nothing.
  for (Ref<SceneObject> each = object(); each; each = each->parent()) {
    const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return interactable_;
}

Rect UiControl::hit_area() const {
  const Rect area = rect().area();
  // With a hit size of 173, a rectangle of 100 by 300 gives an area of 173 by 300.
  return area.Union(Rect::Around(area.center(), hit_size_));
}

void UiControl::OnPointerPress(const PointerEvent&) {
  held_ = usable();
  if (held_) depth_ = 1;
}

void UiControl::OnFrame() {
  if (!held_) depth_ = MoveTowards(depth_, 0, Time::real_delta() / kSpringBackSeconds);
}

void UiControl::OnDisabled() {
  // A component that is not running gets no release, so without this it would come back still
  // held.
  held_ = false;
  depth_ = 0;
}

}  // namespace engine
