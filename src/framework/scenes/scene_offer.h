#pragma once

#include "framework/core/utils.h"

namespace Zuv {

enum class OfferReply : uint8_t {
  Skipped,
  ShownNoAds,   // The transition now leads to the offer's scene.
  ShowWithAds,  // A full-screen ad shows, and the transition waits until it closes.
};

// Something that the loader asks in every transition, once the screen is covered.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  // An empty offer is never registered, and one that turns invalid is removed.
  virtual bool IsEmpty() = 0;
  virtual bool IsValid() = 0;
  // The highest is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual const SceneNames& ScenesList() const = 0;
  // Empty for an offer without a scene of its own.
  virtual std::string OfferScene() const { return {}; }
};

}  // namespace Zuv
