#pragma once

#include "framework/core/ads_interop.h"
#include "platform/ads/ad_layer.h"

namespace Zuv {

namespace ADS::Core {
class BaseBannerLifecycle;
}

// The game's side of the ad layer: the small banner, interstitials and rewarded videos. Until the layer's manager has
// been made, and for good where that fails, every show is refused and a wanted banner is only remembered.
class AdsManager {
 public:
  // After the first scene has loaded.
  static void AwakeManager();
  static void CreateManager();
  // Empty while there is none.
  static const Ref<MediationManager>& current();

  static inline StaticSafeEvent<bool> OnAdsEnabled;
  static inline StaticSafeEvent<> OnBannerShown, OnBannerHidden;
  static inline StaticSafeEvent<> OnInterstitialShown, OnInterstitialClosed;
  static inline StaticSafeEvent<> OnRewardedShown, OnRewardedClosed, OnRewardedComplete;
  static constexpr auto& OnEnabledAdsChanged = ADS::Core::AdsInterop::OnEnabledAdsChanged;

  // The small banner.

  static void ShowSmallBanner(BannerPosition ad_pos = BannerPosition::Undefined);
  static void HideSmallBanner();
  static void RefreshSmallBannerForCurrentScene();
  // For older callers: the size is the ad layer's.
  static void RefreshSmallBanner(BannerPosition ad_pos, BannerSize /*ad_size*/) { SetBannerPosition(ad_pos); }
  static void SetBannerPosition(BannerPosition position);
  static bool GetBannerVisible();
  static Vec2 GetBannerSizeInPX();
  static BannerPosition GetAdPos();
  static BannerSize GetAdSize();
  // A plain one until the game installs its own.
  static Ref<ADS::Core::BaseBannerLifecycle> smallBannerLifecycle();
  static void InstallLifecycle(std::unique_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);

  // Full-screen ads. All return whether the show started. Those below Show report a closed ad at the next frame when
  // none could start, so that whoever waits hears back.

  static bool Show(AdKind type);
  static bool ShowInterstitial();
  static bool ShowRewardedVideoAd();
  // One of the two is called, once. While an ad shows, they ride on that one.
  static bool TryShowRewardedVideoAd(Action successful, Action fail);
  static void ShowRewardedAd(Action success, Action fail) {
    TryShowRewardedVideoAd(std::move(success), std::move(fail));
  }
  static void ResetLastInterstitialTime();
  // Pays a pending reward and closes the video, as if it had been watched to the end.
  static void CallRewardedApply();

  // For older callers. There is no delay of the game's own between interstitials: the ad layer keeps the interval.
  static bool ShowInterstitial(bool /*ignore_delay*/) { return ShowInterstitial(); }
  static bool ShowRewardedVideoAd(bool /*ignore_delay*/) { return ShowRewardedVideoAd(); }
  static bool ShowRewardedElseInterAd(Action successful, Action fail) {
    return TryShowRewardedVideoAd(std::move(successful), std::move(fail));
  }
  static bool IsInterDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0; }
  static void SetInterDelayDone() {}

  static bool IsAdReady(AdKind type) { return current() && current()->IsReady(type); }
  static bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
  static bool IsDisplayedInterstitial() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }
  static bool IsDisplayedRewardedVideo() { return ADS::Core::AdsInterop::isFullscreenAdVisible(); }
  static bool IsAdsEnabled(ADS::AdTypeFlags types) { return HasFlag(ADS::Core::AdsInterop::enabledAds(), types); }
  static bool IsAdsEnabled() { return ADS::Core::AdsInterop::AllowAdditionalAd(); }
  static bool IsAdsProcessing(AdKind type) { return current() && current()->IsEnabled(type); }
  static std::string GetInfoLastActiveAd(AdKind type) { return current() ? current()->LastNetwork(type) : ""; }

  // Log writes only in the ad layer's debug mode.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

}  // namespace Zuv
