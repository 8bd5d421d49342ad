/*
 * Connects the banner's lifecycle to the ad layer's manager and adds the game's choice of scenes
 * and corners. StaticAwake installs the lifecycle, and from then on the base class decides when
 * these overrides run.
 */
#include "services/ads/small_banner_lifecycle.h"

#include "framework/core/awake_static.h"
#include "framework/scenes/scenes.h"
#include "services/ads/ads_manager.h"

namespace Zuv::ADS {

void Core::SmallBannerAdLifecycle::InternalShow() {
  if (!AdsManager::current()) return AdsManager::Log("Show banner failed: Internal manager not initialzied");
  AdsManager::current()->Show(AdKind::Banner);
}

void Core::SmallBannerAdLifecycle::InternalHide() {
  if (AdsManager::current()) AdsManager::current()->HideBanner();
}

bool Core::SmallBannerAdLifecycle::IsInternalEnabled() const {
  // Only the installed lifecycle counts as enabled, so one that has been replaced can no longer
  // show or refresh a banner.
  if (AdsManager::smallBannerLifecycle() != this) return false;
  if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
  AdsManager::Log("Show banner failed: Banner manager is disabled");
  return false;
}

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::InstallLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(std::string_view scene_name) const {
  using enum Scenes;
  constexpr std::array kNotAllowed{RateMeScene, HomeADSBox, Scene2, Scene3, Scene3Lift, Scene4, Scene7, Scene10};
  // Compares by name: a listed scene counts 1 and is refused, any other counts 0 and is allowed.
  return std::ranges::count(kNotAllowed, scene_name, EnumName<Scenes>) == 0;
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(std::string_view scene_name) const {
  // Scene2 is on the list above, so a refresh gets here only when an override makes the banner
  // visible there.
  if (scene_name == EnumName(Scenes::Scene2)) return BannerPosition::BottomLeft;
  if (scene_name == EnumName(Scenes::Scene12)) return BannerPosition::BottomRight;
  return SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

}  // namespace Zuv::ADS
