#pragma once

#include "framework/core/safe_event.h"

namespace Zuv::ADS {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return AdTypeFlags{static_cast<int>(a) | static_cast<int>(b)};
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return AdTypeFlags{static_cast<int>(a) & static_cast<int>(b)};
}
constexpr AdTypeFlags operator~(AdTypeFlags a) { return AdTypeFlags{~static_cast<int>(a)} & AdTypeFlags::Everything; }
constexpr bool HasFlag(AdTypeFlags mask, AdTypeFlags flag) { return (mask & flag) == flag; }

namespace Core {

// What the framework and the ad service, which may not exist, both know about ads.
class AdsInterop {
 public:
  // Sets the bounds of the enabled types, and returns those.
  static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
  static AdTypeFlags supportedAds();
  static AdTypeFlags minimumAds();
  static AdTypeFlags enabledAds();
  static void set_enabledAds(AdTypeFlags flags);
  static bool AllowAdditionalAd();

  static bool isFullscreenAdVisible();
  // Announced on every write: a transition waits for `false` even when no ad could be shown.
  static void set_isFullscreenAdVisible(bool visible);
  static void set_muteSounds(bool mute);

  static inline StaticSafeEvent<AdTypeFlags> OnEnabledAdsChanged;
  static inline StaticSafeEvent<bool> OnMuteSoundsChanged;
  static inline StaticSafeEvent<bool> OnFullscreenAdVisibilityChanged;
};

}  // namespace Core
}  // namespace Zuv::ADS
