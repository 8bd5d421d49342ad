#pragma once

#include <climits>

#include "framework/core/ordered_views_manager.h"
#include "framework/core/service_fade.h"
#include "platform/ads/ad_layer.h"

namespace Zuv::ADS::Core {

// Decides when the banner shows: never in the dark, never under another view, and by scene once the screen is clear.
// It works from the moment it is given to AdsManager::InstallLifecycle.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  virtual ~BaseBannerLifecycle() = default;

  void Show();
  void Hide();
  void RefreshForCurrentScene();
  // For the next refresh only.
  void OverrideSettings(std::optional<bool> visible, BannerPosition pos);
  void ResetOverride();

  // On screen as far as the other views allow.
  bool IsVisible() const { return visible_now_; }
  bool ShouldVisible() const { return should_visible_; }
  bool IsVisible(std::string_view scene_name) const;
  BannerPosition GetPosition(std::string_view scene_name = {}) const;

  void OnScreenBeganToGetDark() override { Hide(); }
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  void OnVisibilityChanged(bool visible) override;

  virtual void InternalShow() = 0;
  // A debug line that begins with the class's name.
  void Log(std::string_view text) const;

 protected:
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() const = 0;
  virtual bool IsVisibleOnScene(std::string_view scene_name) const = 0;
  virtual int GetVisibleOrder() const { return INT_MIN; }
  virtual BannerPosition GetPositionOnScene(std::string_view /*scene_name*/) const {
    return BannerPosition::BottomCenter;
  }

 private:
  std::optional<bool> allow_next_show_;
  BannerPosition next_show_pos_ = BannerPosition::Undefined;
  bool visible_now_ = false, should_visible_ = false;
};

}  // namespace Zuv::ADS::Core
