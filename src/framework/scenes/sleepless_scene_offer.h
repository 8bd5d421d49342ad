#pragma once

#include "framework/scenes/scene_offer.h"

namespace Zuv::SceneManagement {

// Keeps the screen awake in the scenes of its list, and lets the transition go on.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static void SetSleepTimeout(bool neverSleep);

  bool IsEmpty() final;
  bool IsValid() final;
  int priority() const final { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

  // True keeps it awake everywhere.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(std::string_view target_scene) const { return ScenesList().contains(target_scene); }
};

// The map and the levels.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer();
  const SceneNames& ScenesList() const override { return sleepless_scenes_; }

 private:
  SceneNames sleepless_scenes_;
};

}  // namespace Zuv::SceneManagement
