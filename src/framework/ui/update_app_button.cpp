/*
 * Leaves the button active on Android when an update is already known. Otherwise it is hidden, and
 * on Android it listens for the version check, which may show it again.
 */
#include "framework/ui/update_app_button.h"

#include "framework/core/const_settings.h"
#include "framework/ui/check_version_module.h"

namespace Zuv {

void UpdateAppButton::OnCreated() {
  if (Device::platform() == Platform::Android) {
    if (CheckVersionModule::IsAvailableUpdateApp()) return;
    CheckVersionModule::OnVersionChecked += {this, &UpdateAppButton::OnVersionChecked};
  }
  object().set_active(false);
}

void UpdateAppButton::OnDestroyed() {
  // The event is static and can outlive this button, so the handler must be taken off it.
  CheckVersionModule::OnVersionChecked -= {this, &UpdateAppButton::OnVersionChecked};
}

void UpdateAppButton::OnVersionChecked(const std::string&) {
  if (CheckVersionModule::IsAvailableUpdateApp()) object().set_active(true);
}

void UpdateAppButton::OnPointerClick(const PointerEvent&) {
  Device::OpenLink(ConstSettings::GetApplicationMarketURL());
}

}  // namespace Zuv
