#pragma once

#include <limits>

#include "framework/scenes/scene_loader_base.h"

namespace Zuv::SceneManagement {

class SceneOfferExtension {
 public:
  // Goes on to the target that the offer interrupted.
  static void CompleteOffer(ISceneOffer& offer);
};

// An offer that leads the transition to a scene of its own, now and then, when one of its scenes is left.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 65;

  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool IsValid() override { return true; }
  bool IsEmpty() override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
  std::string OfferScene() const override = 0;

  // For the subclass to call when its scene is finished.
  virtual void OnComplete();

 protected:
  virtual bool CanBeShown(const std::string& current_scene);
  // Seconds of game time between two showings.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

  static std::string target_scene() { return SceneLoaderBase::GetTargetSceneName(); }
  bool IsDelayShowPassed(const std::string& current_scene) const;
  static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
  bool IsInvalidOfferScene(std::string_view name) const;
  bool SceneExistInBuild(std::string_view name) const;

  bool allowOnSameScene = false;

 private:
  double last_show_time_ = std::numeric_limits<float>::lowest();
};

}  // namespace Zuv::SceneManagement
