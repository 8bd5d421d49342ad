#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

enum class AdKind { Banner, Interstitial, Rewarded, Native, None };
// Undefined keeps the present position.
enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };
enum class BannerSize { Banner = 1, AdaptiveBanner, SmartBanner, Leaderboard, MediumRectangle };
enum class AdConsent { Undefined, Accepted, Denied };
enum class AdPrivacy { Undefined, OptOutSale, OptInSale };
enum class AdAudience { Mixed, Children, NotChildren };
enum class AdLoadingMode { Optimal, Manual };

// Where a banner at that position touches the screen, as fractions from the lower left.
engine::Vec2 BannerAnchor(BannerPosition position);

// The page that advertises another app of the publisher.
struct LastPageAdInfo {
  std::string headline, adText, destinationURL, imageURL, iconURL;
};

// The ad layer's own settings. A mask has bit n set for the AdKind n.
struct AdSettings {
  std::vector<std::string> manager_ids{"local"};
  int allowed_kinds = 0b111;
  bool test_mode = false;
  bool debug_mode = false;
  int interstitial_interval = 90;  // Seconds.
  int banner_refresh_interval = 30;
  AdAudience audience = AdAudience::Children;
  AdLoadingMode loading_mode = AdLoadingMode::Optimal;
  AdConsent consent = AdConsent::Undefined;
  AdPrivacy privacy = AdPrivacy::Undefined;
  bool events_on_main_thread = false;
  bool share_analytics = false;
  bool interstitial_for_cheap_video = false;
  bool mute_sounds = false;
};

// Loads and shows ads. Every outcome is reported in a later frame than the call that led to it.
class MediationManager : public engine::Component {
 public:
  struct Events {
    engine::Event<> shown, clicked;
    engine::Event<> completed;  // A rewarded video was watched to its end.
    engine::Event<> closed;     // Or the banner was hidden.
    engine::Event<const std::string&> failed_to_show;
  };

  // For Banner, Interstitial and Rewarded.
  Events& events(AdKind kind) { return events_.at(static_cast<size_t>(kind)); }
  engine::Event<AdKind> OnLoaded;
  engine::Event<AdKind, const std::string&> OnFailedToLoad;

  // An interstitial is not ready within its interval.
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsEnabled(AdKind kind) const = 0;
  virtual void SetEnabled(AdKind kind, bool enabled) = 0;
  // The network that served the last ad of that kind; empty before the first.
  virtual std::string LastNetwork(AdKind kind) const = 0;

  virtual BannerSize banner_size() const = 0;
  virtual engine::Vec2 banner_pixels() const = 0;
  virtual BannerPosition banner_position() const = 0;
  virtual void set_banner_position(BannerPosition position) = 0;

  virtual void TryOpenDebugger() = 0;

  bool return_ads = false;
  LastPageAdInfo last_page;

 private:
  std::array<Events, 3> events_;
};

// The way in to the ad mediation. Here a local stand-in serves it.
class AdLayer {
 public:
  struct NotSupported : std::runtime_error {
    using runtime_error::runtime_error;
  };

  static std::string version();
  static AdSettings& settings();
  static void RestartInterstitialInterval();
  static bool HasInterstitialIntervalPassed();
  static void ValidateIntegration();

  // The manager of that id, made with these kinds enabled unless it exists. Throws NotSupported on the desktop.
  static engine::Ref<MediationManager> Initialize(int enabled_kinds = settings().allowed_kinds,
                                                  size_t manager_index = 0);
};
