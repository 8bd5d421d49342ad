/*
 * Decides whether an offer with a scene of its own may interrupt a transition, and leads on
 * afterwards. TryShow goes through the reasons to refuse, asks OnShow, and points the running
 * transition at the offer's scene. OnComplete later restarts the interval and hands over to
 * CompleteOffer.
 */
#include "framework/scenes/scene_offer_base.h"

#include "framework/scenes/transition_handler.h"

namespace Zuv::SceneManagement {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  // A transition may still be running, such as a simulated one with the offer's scene on top, and
  // then it finishes the offer itself. Otherwise a new switch goes to the suspended target.
  if (const Transition running = SceneLoaderBase::GetTransitionHandler()) return running->CompleteOffer(offer);
  const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
  SceneLoaderBase::LogMessage("Complete Offer and continue load: " + suspended);
  SceneLoaderBase::SwitchToScene(suspended);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (target_scene == OfferScene()) {
    Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
               OfferScene());
    return OfferReply::Skipped;
  }
  if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  // After ShowWithAds the target stays as it was.
  if (reply == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(OfferScene());
  return reply;
}

void SceneOfferBase::OnComplete() {
  last_show_time_ = Time::now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Device::reachability() != Reachability::None && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  // The interval counts from the end of the last showing: with 65 seconds, an offer completed at
  // 100 can return only after 165. The very low initial time lets the first showing through.
  return Time::now() > last_show_time_ + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(std::string_view name) const {
  return name.empty() || name == SceneLoaderBase::none_scene || !SceneExistInBuild(name);
}

bool SceneOfferBase::SceneExistInBuild(std::string_view name) const {
  if (Stage::CanLoad(name)) return true;
  if (Device::is_development_build()) {
    Log::Error("{}: scene {} in build not found and offer logic is disabled.", ClassName(typeid(*this)), OfferScene());
  }
  return false;
}

}  // namespace Zuv::SceneManagement
