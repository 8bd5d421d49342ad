/*
 * Hooks the ad service into the engine: component types, the interstitial offer between scenes,
 * and two start-up steps for after the first scene, with the banner's lifecycle queued ahead of
 * the ad manager.
 */
#include "services/ads/components.h"

#include "framework/scenes/scene_loader.h"
#include "platform/ads/local_ads.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_listener.h"
#include "services/ads/interstitial_ads_offer.h"
#include "services/ads/small_banner_lifecycle.h"

namespace Zuv::ADS {

void RegisterAds(Catalog& catalog) {
  catalog.Add<LocalAds, Core::BannerPannelCollider>();
  SceneLoader::InitializeSceneOffer<SceneManagement::InterstitialAdsOffer>();
  catalog.after_first_scene.push_back(&SmallBannerLifecycle::StaticAwake);
  catalog.after_first_scene.push_back(&AdsManager::AwakeManager);
}

}  // namespace Zuv::ADS
