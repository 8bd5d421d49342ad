/*
 * Clicks when a tap ends on the button, provided that it is usable at that moment.
 */
#include "engine/ui/ui_button.h"

namespace engine {

void UiButton::Describe(Schema<UiButton>& schema) {
  schema.Inherit<UiControl>();
  schema.Field("onClick", &UiButton::actions_);
}

void UiButton::Click() {
  actions_();
  OnClick();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (usable()) Click();
}

}  // namespace engine
