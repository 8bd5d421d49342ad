#include "framework/core/ads_interop.h"

#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Zuv::ADS::Core {
namespace {

constexpr std::string_view kEnabledKey = "typesadsavailable";

AdTypeFlags Stored(AdTypeFlags fallback) {
  return AdTypeFlags{Preferences::GetInt(kEnabledKey, static_cast<int>(fallback))};
}

struct State {
  AdTypeFlags Bounded(AdTypeFlags wanted) const { return minimum | (wanted & supported); }

  AdTypeFlags supported = AdTypeFlags::Everything;
  AdTypeFlags minimum = AdTypeFlags::None;
  AdTypeFlags enabled = Bounded(Stored(supported));
  bool fullscreen_ad_visible = false;
  bool mute_sounds = false;
};

Slot<State> state;

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
  state->supported = supportedAds;
  state->minimum = minimumAds;
  if (state->enabled == AdTypeFlags::None) {
    state->enabled = state->Bounded(Stored(supportedAds));
  } else {
    set_enabledAds(Preferences::Has(kEnabledKey) ? Stored(supportedAds) : state->enabled);
  }
  return state->enabled;
}

AdTypeFlags AdsInterop::supportedAds() { return state->supported; }
AdTypeFlags AdsInterop::minimumAds() { return state->minimum; }
AdTypeFlags AdsInterop::enabledAds() { return state->enabled; }

void AdsInterop::set_enabledAds(AdTypeFlags flags) {
  const AdTypeFlags enabled = state->Bounded(flags);
  if (std::exchange(state->enabled, enabled) == enabled) return;
  Preferences::SetInt(kEnabledKey, static_cast<int>(enabled));
  NextFrameCall::SavePrefs();
  OnEnabledAdsChanged.Invoke(enabled);
}

bool AdsInterop::AllowAdditionalAd() { return HasFlag(enabledAds(), AdTypeFlags::Interstitial) && Device::is_mobile(); }

bool AdsInterop::isFullscreenAdVisible() { return state->fullscreen_ad_visible; }

void AdsInterop::set_isFullscreenAdVisible(bool visible) {
  state->fullscreen_ad_visible = visible;
  OnFullscreenAdVisibilityChanged.Invoke(visible);
}

void AdsInterop::set_muteSounds(bool mute) {
  if (std::exchange(state->mute_sounds, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
}

}  // namespace Zuv::ADS::Core
