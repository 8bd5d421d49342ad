#pragma once

#include "framework/scenes/scene_offer.h"

namespace Zuv::ADS::Core {

// Shows an interstitial between scenes when one is ready. Its list holds the scenes after which none shows.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

 protected:
  virtual bool CanBeShown(const std::string& current_scene) const;
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Zuv::ADS::Core

namespace Zuv::SceneManagement {

// The game's own: never on the way from the map into a level.
class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  InterstitialAdsOffer();
  const SceneNames& ScenesList() const override { return not_allowed_interstitial_; }

 private:
  bool CanBeShown(const std::string& current_scene) const override { return !ScenesList().contains(current_scene); }

  SceneNames not_allowed_interstitial_;
};

}  // namespace Zuv::SceneManagement
