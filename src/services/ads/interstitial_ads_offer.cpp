/*
 * Offers an interstitial when the scene changes, judged by the scene being left and not by the one
 * ahead. TryShow asks CanBeShown, which the game's own offer answers from the list its constructor
 * fills.
 */
#include "services/ads/interstitial_ads_offer.h"

#include "framework/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"

namespace Zuv {

OfferReply ADS::Core::InterstitialAdsBaseOffer::TryShow(const std::string& current_scene,
                                                        const std::string& /*target_scene*/) {
  // The scene check comes first because Show would already start the ad.
  if (!CanBeShown(current_scene) || !AdsManager::Show(AdKind::Interstitial)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool ADS::Core::InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
  return current_scene != SceneLoader::zero_scene && !ScenesList().contains(current_scene);
}

SceneManagement::InterstitialAdsOffer::InterstitialAdsOffer() {
  for (const Scenes scene : {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox}) {
    Utils::Add(not_allowed_interstitial_, scene);
  }
}

}  // namespace Zuv
