// The members of the framework's SceneLoader that need the ad service.
#include "framework/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"

namespace Zuv {

// Hands the base an interstitial as its ad step, or an empty action when show_ads is false.
SceneManagement::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                            float override_duration) {
  // ShowInterstitial has two overloads, so the cast is needed to pick the one without parameters.
  const Action ads = show_ads ? Action(static_cast<bool (*)()>(&AdsManager::ShowInterstitial)) : Action();
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), ads, override_duration);
}

// Lasts until the lifecycle's next completed refresh, so it has to be set before that.
void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
  AdsManager::smallBannerLifecycle()->OverrideSettings(visible, pos);
}

}  // namespace Zuv
