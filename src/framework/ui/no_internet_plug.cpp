/*
 * Checks the connection at once when enabled, then again at a fixed interval, and shows the plug
 * while there is none. The handle of the repeating check also tells OnPointerPress whether the
 * component is at work.
 */
#include "framework/ui/no_internet_plug.h"

#include "engine/device/device.h"
#include "engine/ui/event_system.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/zuv_settings.h"

namespace Zuv::Utility {
namespace {

constexpr float kCheckSeconds = 1;

bool IsOffline() { return Device::reachability() == Reachability::None; }

}  // namespace

void NoInternetPlug::Describe(Schema<NoInternetPlug>& schema) {
  schema.Field("plug", &NoInternetPlug::plug).Required();
  schema.Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
}

void NoInternetPlug::OnEnabled() {
  // Leaving here starts no check, so the plug stays as it is and presses do nothing.
  if (forAssetBundlesOnly && !ZuvSettings::AllowedAssetBundles()) return;
  Refresh();
  action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kCheckSeconds);
}

void NoInternetPlug::OnPointerPress(const PointerEvent&) {
  if (action.running() && IsOffline()) EventSystem::set_selected(object());
}

void NoInternetPlug::Refresh() { plug->set_active(IsOffline()); }

}  // namespace Zuv::Utility
