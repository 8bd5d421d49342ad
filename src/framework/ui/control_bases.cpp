/*
 * Connects a component to the button or toggle on its object. On creation each base finds or adds
 * its control, subscribes its own virtual handler, so the derived class's override is called, and
 * prepares the control. A derived class that overrides OnCreated must call the base's, or the
 * control stays unset and its handler is never subscribed.
 */
#include "framework/ui/control_bases.h"

#include "engine/animation/animator.h"
#include "framework/ui/rect_transform_utils.h"

namespace Zuv {
namespace {

// A control's animation goes on in a pause, and grows from its middle.
void PrepareControl(const UiControl& control, bool center_pivot) {
  if (const Ref<Animator> animator = control.Get<Animator>()) animator->set_unscaled_time(true);
  if (center_pivot) RectTransformUtils::CenterPivot(control.rect());
}

}  // namespace

void ButtonClickHandler::Describe(Schema<ButtonClickHandler>& schema) {
  schema.Field("center_pivot", &ButtonClickHandler::center_pivot);
}

void ButtonClickHandler::OnCreated() {
  button = object().GetOrAdd<UiButton>();
  button->OnClick += {this, &ButtonClickHandler::OnButtonClick};
  PrepareControl(*button, center_pivot);
}

void ToggleButton::Describe(Schema<ToggleButton>& schema) { schema.Field("center_pivot", &ToggleButton::center_pivot); }

void ToggleButton::OnCreated() {
  // SetToggle dereferences this, so it may be called only after OnCreated.
  toggle = object().GetOrAdd<UiToggle>();
  toggle->OnChanged += {this, &ToggleButton::OnValueChanged};
  PrepareControl(*toggle, center_pivot);
}

}  // namespace Zuv
