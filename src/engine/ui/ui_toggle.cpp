/*
 * Holds an on/off state, shows one of two objects for it, and reports changes. Switching on in a
 * group switches the others off, and their reports come before this one's.
 */
#include "engine/ui/ui_toggle.h"

namespace engine {

void UiToggle::Describe(Schema<UiToggle>& schema) {
  schema.Inherit<UiControl>();
  schema.Field("on", &UiToggle::on_);
  schema.Field("whenOn", &UiToggle::when_on_);
  schema.Field("whenOff", &UiToggle::when_off_);
  schema.Field("group", &UiToggle::group_);
  schema.Field("onChange", &UiToggle::actions_);
}

void UiToggle::set_on(bool on) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  if (on && group_) {
    for (const Ref<UiToggle>& other : group_->object().GetAllBelow<UiToggle>(Among::All)) {
      // The nested call passes false, so it skips this loop and the recursion ends there.
      if (other && other != this && other->group_ == group_) other->set_on(false);
    }
  }
  actions_(Data::Parse(on ? "true" : "false", name()));
  OnChanged(on);
}

void UiToggle::OnCreated() {
  UiControl::OnCreated();
  ShowState();
}

void UiToggle::OnPointerClick(const PointerEvent&) {
  // In a group a tap asks for on, which set_on ignores if it is on already.
  if (usable()) set_on(!on_ || group_);
}

void UiToggle::ShowState() const {
  if (when_on_) when_on_->set_active(on_);
  if (when_off_) when_off_->set_active(!on_);
}

}  // namespace engine
