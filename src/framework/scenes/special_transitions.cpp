/*
 * Transitions that depart from the plain order of cover, load and uncover. One swaps the old scene
 * for an empty one before it loads the target; the simulated ones keep the current scene and end
 * in Finish. In each, PrepareTransition covers the screen, the callback deals with offers or an
 * ad, and ContinueLoad then starts LoadAction.
 */
#include "framework/scenes/special_transitions.h"

#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/service_fade.h"

namespace Zuv::SceneManagement {

using Loader = SceneLoaderBase;

void TransitionViaEmpty::PrepareTransition() {
  Loader::LogMessage("Prepare transition via empty");
  Cover({this, [this] {
           ShowLoading();
           Loader::ChangeLoadProgress(0.01f);
           Run(LoadEmptyScene(Loader::GetCurrentSceneName()));
         }});
}

Steps TransitionViaEmpty::LoadEmptyScene(std::string current_scene) {
  Loader::LogMessage("Load empty scene");
  // The empty scene is created first, so that one remains when the current scene is unloaded.
  Stage::CreateEmpty(std::string(Loader::none_scene));
  for (const auto unload = Stage::Unload(current_scene); unload && !unload->done;) {
    // Unloading fills the first half of the progress, and LoadTarget continues from 0.6. Half way
    // through, the unload reports 0.25 and the load 0.5 * 0.5 + 0.6 = 0.85.
    Loader::ChangeLoadProgress(unload->progress * 0.5f);
    co_await NextFrame();
  }
  if (Loader::CheckAllOffers(current_scene, target_scene) == OfferReply::ShowWithAds) {
    // The cover turns transparent while the ad is awaited; LoadAction makes it opaque again before
    // it loads.
    ServiceFade::SetAlpha(0);
    WaitForAd();
  } else {
    ContinueLoad();
  }
}

Steps TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  co_await LoadTarget(0.5f, 0.6f);
}

SimulatedTransition::SimulatedTransition(std::string_view name, Action screen_changed, float duration)
    : TransitionHandler(name, duration), screen_changed_(std::move(screen_changed)) {
  // These are starting values, which a caller can still change on the returned transition before
  // the next frame.
  VisibleLoading(false).FadeColor(kBlack);
}

void SimulatedTransition::PrepareTransition() {
  Loader::LogMessage("Prepare simulation transition without change scene");
  Cover({this, &SimulatedTransition::ScreenGotObscured});
}

Steps SimulatedTransition::WaitUntilReady() {
  if (handle_loadables_ && Loader::IsResourcesAreWaiting()) {
    ShowLoading();
    co_await Loader::LoadResourcesAction();
  }
  // AllowSceneActivation(false) thus holds the cover in place here, although no scene is
  // activated.
  co_await Until([this] { return allow_done_transition_; });
}

void SimulatedTransition::Finish() {
  // Completing first frees the loader's slot, so the action may start another transition itself.
  // What the action throws is logged.
  Complete();
  Loader::LogMessage("Simulation call Screen Changed event");
  Loader::Try("On Screen Changed", screen_changed_);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration)
    : SimulatedTransition(Loader::transition_simulation, std::move(screen_changed), duration),
      show_ads_(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
  // Without an action, or with an ad already on screen, the transition goes on at once.
  if (!show_ads_ || ADS::Core::AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
  // Subscribing before the call means that an ad which opens and closes within it is not missed.
  WaitForAd();
  show_ads_();
}

Steps SimulationTransitionHandler::LoadAction() {
  co_await WaitUntilReady();
  Finish();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string_view name, Action screen_changed,
                                                                     float duration)
    : SimulatedTransition(name, std::move(screen_changed), duration), transition_name_(name) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  // The transition's name stands in for the current scene, so an offer meant for this place lists
  // that name among its scenes.
  switch (Loader::CheckAllOffers(transition_name_, std::string(Loader::transition_simulation))) {
    case OfferReply::ShownNoAds:
      return Run(LoadOfferScene());
    case OfferReply::ShowWithAds:
      return WaitForAd();
    default:
      return ContinueLoad();
  }
}

Steps SimulationTransitionOffersHandler::LoadOfferScene() {
  ShowLoading();
  Loader::LogMessage("Load Offer scene: " + target_scene);
  // Additive loading keeps the current scene beneath the offer's.
  const auto load = Stage::LoadAsync(target_scene, LoadMode::Additive);
  if (!load) {
    ContinueLoad();
    co_return;
  }
  co_await Until([&] { return load->done; });
  Stage::set_active_scene(Stage::FindScene(target_scene));
  // The screen is uncovered without Complete, so this stays the running transition and
  // CompleteOffer is called on it when the offer is done.
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration_, {}, fade_color_);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& /*offer*/) {
  Loader::LogMessage("Complete offer");
  ServiceFade::FadeScreen(1, fade_in_duration_, {this, [this] { ContinueLoad(); }}, fade_color_);
}

Steps SimulationTransitionOffersHandler::LoadAction() {
  // The two names differ once an offer has redirected the transition. The exchange restores the
  // original name and yields the offer's scene, which is unloaded while the screen is covered.
  if (target_scene != transition_name_) {
    const auto unload = Stage::Unload(std::exchange(target_scene, transition_name_));
    co_await While([&] { return unload && !unload->done; });
  }
  co_await WaitUntilReady();
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name_);
  Finish();
}

}  // namespace Zuv::SceneManagement
