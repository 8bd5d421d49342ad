/*
 * Implements the controls that lead out of the game. The two that open pages work out their
 * address in GetURL, both when they are created, to hide if there is nothing to open, and again at
 * each click. The third opens nothing itself and only runs the actions wired to it.
 */
#include "services/links/open_url.h"

#include "engine/device/device.h"
#include "framework/core/zuv_settings.h"

namespace Zuv {
namespace {

// A link opens only where the game has a place to open it: never on the desktop, and never to nowhere.
void HideWithoutLink(SceneObject& object, const std::string& link) {
  if (link.empty() || Device::platform() == Platform::Desktop) object.set_active(false);
}

}  // namespace

void OpenURL::Describe(Schema<OpenURL>& schema) {
  schema.Field("URL", &OpenURL::URL);
  schema.Field("overrideForIOS", &OpenURL::overrideForIOS);
}

void OpenURL::OnCreated() {
  // The publisher's site stands in for an empty URL. This has to come before the check below,
  // which would otherwise hide a control that has a page to open.
  if (URL.empty()) URL = ZuvSettings::settings().publisher_site_url;
  HideWithoutLink(object(), GetURL());
}

// An empty override on iOS falls back to URL.
std::string OpenURL::GetURL() const {
  return Device::platform() == Platform::Ios && !overrideForIOS.empty() ? overrideForIOS : URL;
}

void OpenURL::Click(const PointerEvent& /*eventData*/) { Device::OpenLink(GetURL()); }

void OpenPolicyURL::Describe(Schema<OpenPolicyURL>& schema) {
  schema.Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
}

// No page stands in here: an empty setting hides the control.
void OpenPolicyURL::OnCreated() { HideWithoutLink(object(), GetURL()); }

std::string OpenPolicyURL::GetURL() const {
  const ZuvSettingsData& settings = ZuvSettings::settings();
  // Each platform has its own pair of pages; whatever is not iOS takes the Android pair.
  if (Device::platform() == Platform::Ios) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const PointerEvent& /*eventData*/) { Device::OpenLink(GetURL()); }

void ExternalLinkComponent::Describe(Schema<ExternalLinkComponent>& schema) {
  schema.Field("is_static", &ExternalLinkComponent::is_static);
  schema.Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
  schema.Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow);
}

// Picks one of the two events and runs it: Show(false) runs OnExternalLinkHide.
void ExternalLinkComponent::Show(bool param) { (param ? OnExternalLinkShow : OnExternalLinkHide)(); }

}  // namespace Zuv
