#pragma once

#include "framework/scenes/scene_offer_base.h"

namespace RateMePlugin {

using namespace Zuv;

// Leads a transition to the rating dialogue's own scene, now and then, while the player may still rate.
class RataMeBaseOffer : public SceneManagement::SceneOfferBase {
 public:
  RataMeBaseOffer();
  int priority() const override { return 50; }
  bool IsEmpty() override;

  // Public for the testers' panel.
  float Interval(const std::string& current_scene) const override { return SceneOfferBase::Interval(current_scene); }

 protected:
  bool CanBeShown(const std::string& current_scene) override;
  OfferReply OnShow(const std::string& current_scene) override;

  virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
    return true;
  }
  virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
  virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

 private:
  void OnCloseDialog(bool positive);
  Delegate<bool> on_close_;
};

// After the dress-up level.
class RateMeOffer : public RataMeBaseOffer {
 public:
  RateMeOffer() : rate_me_after_end{"Scene7"} {}
  std::string OfferScene() const override { return "RateMeScene"; }
  const SceneNames& ScenesList() const override { return rate_me_after_end; }

 private:
  SceneNames rate_me_after_end;
};

}  // namespace RateMePlugin
