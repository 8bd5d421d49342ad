/*
 * Holds the ad settings, the start of the interstitial interval and one manager for each id, all
 * in one shared state. Initialize makes a manager on first request and returns the same one later.
 * The interval is measured in real time.
 */
#include "platform/ads/ad_layer.h"

#include <map>

#include "engine/device/device.h"
#include "platform/ads/local_ads.h"

namespace {

struct State {
  AdSettings settings;
  std::optional<double> interval_start;
  std::map<std::string, Ref<MediationManager>> managers;
};

Slot<State> state;

}  // namespace

Vec2 BannerAnchor(BannerPosition position) {
  // The enum runs center, left, right, first for the top and then for the bottom, so the remainder
  // by 3 gives the column: BottomLeft is 4, 4 % 3 is 1, and the anchor is {0, 0}.
  constexpr std::array kAcross{0.5f, 0.f, 1.f};
  if (position > BannerPosition::BottomRight) return {0, 0};
  return {kAcross[static_cast<size_t>(position) % kAcross.size()], position < BannerPosition::BottomCenter ? 1 : 0};
}

std::string AdLayer::version() { return "stand-in"; }

AdSettings& AdLayer::settings() { return state->settings; }

void AdLayer::RestartInterstitialInterval() { state->interval_start = Time::real_now(); }

bool AdLayer::HasInterstitialIntervalPassed() {
  // Before the first restart there is no start to measure from, and the interval counts as passed.
  return !state->interval_start || Time::real_now() - *state->interval_start >= settings().interstitial_interval;
}

void AdLayer::ValidateIntegration() {
  Log::Info("Local ads: {} manager id(s), {} made; no network is contacted", settings().manager_ids.size(),
            state->managers.size());
}

Ref<MediationManager> AdLayer::Initialize(int enabled_kinds, size_t manager_index) {
  if (Device::platform() == Platform::Desktop) throw NotSupported("Ads are not supported on this platform");
  Ref<MediationManager>& manager = state->managers[settings().manager_ids.at(manager_index)];
  if (!manager) manager = LocalAds::Make(enabled_kinds);
  return manager;
}
