/*
 * Takes one transition from acceptance to the uncovered screen. Accept books it for the next
 * frame, PrepareTransition covers the screen, and the offers are asked behind the cover.
 * ContinueLoad, called at once or after an ad, starts LoadAction, which ends in Complete. `state_`
 * records how far this has come, so that late or repeated calls can be ignored. The steps run as
 * coroutines that hold their own reference to the transition.
 */
#include "framework/scenes/transition_handler.h"

#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/service_fade.h"
#include "framework/ui/warning_panel.h"

namespace Zuv::SceneManagement {
namespace {

using ADS::Core::AdsInterop;
using Loader = SceneLoaderBase;

// Any negative duration gives the settings' value, while 0 is kept as a fade without length.
float OrDefault(float duration) { return duration < 0 ? Loader::transition_duration() : duration; }

const char* Spelled(bool value) { return value ? "True" : "False"; }

// Completing lets go of the transition while its steps still run.
Steps Holding([[maybe_unused]] Transition transition, Steps steps) { co_await steps; }

}  // namespace

TransitionHandler::TransitionHandler(std::string_view scene, float duration)
    : target_scene(scene), fade_in_duration_(OrDefault(duration)), fade_out_duration_(fade_in_duration_) {}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration_ = OrDefault(in_fade);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration_ = OrDefault(out_fade);
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui_ = visible;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
  fade_color_ = color;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables_ = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  Loader::LogMessage(fmt::format("Allow screen obscured event state changed to {}", Spelled(allow)));
  allow_screen_obscured_event_ = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  Loader::LogMessage(fmt::format("Allow scene activation state changed to {}", Spelled(allow)));
  allow_done_transition_ = allow;
  // This reaches a load already under way; for one that has yet to start, LoadTarget copies the
  // flag.
  if (operation_) operation_->allow_activation = allow;
  return *this;
}

void TransitionHandler::Stop() {
  // Acts on whichever transition the loader holds. Its steps are stopped before Complete, so they
  // cannot go on loading behind an uncovered screen, and the zero duration lifts the cover without
  // a fade.
  const Transition running = Loader::GetTransitionHandler();
  if (!running) return;
  Loader::LogMessage("Stop transition action");
  running->load_action_.Stop();
  running->fade_out_duration_ = 0;
  running->Complete();
}

bool TransitionHandler::Accept() {
  if (target_scene.empty() || target_scene == Loader::none_scene) {
    Loader::LogMessage("Switch to Null scene is impossible!", true);
    return false;
  }
  if (state_ >= LoadState::Loading) {
    Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
    return false;
  }
  state_ = LoadState::WaitOfPrepare;
  // The work begins in the next frame, so the caller can still set fades and flags on the returned
  // transition.
  NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
  // The fade and the offers take long enough to read the target's files meanwhile.
  Stage::ReadAhead(target_scene);
  return true;
}

void TransitionHandler::NextFrameInit() {
  // A transition stopped while it waited for its frame is already Completed and goes no further.
  if (state_ != LoadState::WaitOfPrepare) {
    return Loader::LogMessage("The call init the scene transition, was ignored since init already started.");
  }
  const Transition held = shared_from_this();
  state_ = LoadState::Prepare;
  PrepareTransition();
}

void TransitionHandler::Cover(Action next) {
  const auto covered = [this, next] {
    // Stop may have completed the transition while the screen was still fading.
    if (state_ == LoadState::Completed) return;
    const Transition held = shared_from_this();
    // Listeners hear of the covered screen before `next` asks the offers or loads anything.
    if (allow_screen_obscured_event_) Loader::ScreenObscured();
    next();
  };
  ServiceFade::FadeScreen(1, fade_in_duration_, {this, covered}, fade_color_);
}

void TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  if (Loader::CheckAllOffers(current_scene, target_scene) == OfferReply::ShowWithAds) {
    WaitForAd();
  } else {
    ContinueLoad();
  }
}

void TransitionHandler::WaitForAd() {
  AdsInterop::OnFullscreenAdVisibilityChanged += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The event also reports an ad that appears, so the subscription lasts until the first report
  // that none is visible. It is then removed, or a later ad would call this again.
  if (adsVisible) return;
  AdsInterop::OnFullscreenAdVisibilityChanged -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
  Loader::LogMessage("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (state_ >= LoadState::Loading) {
    return Loader::LogMessage(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load already "
        "started.");
  }
  Loader::LogMessage("Continue load");
  // The state changes before the steps start, so a second call is ignored even if it comes during
  // their first step.
  state_ = LoadState::Loading;
  Run(LoadAction());
}

// Starts the steps and remembers them in `load_action_` for Stop. If LoadEmptyScene goes straight
// on to ContinueLoad and ends, the inner Run has already stored the handle of LoadAction, which
// the outer one must not overwrite.
void TransitionHandler::Run(Steps steps) {
  const Transition held = shared_from_this();
  const StepsHandle started = CoroutineHandler::Start(Holding(held, std::move(steps)));
  // One that ended within its first step may have started its successor.
  if (started.running()) load_action_ = started;
}

void TransitionHandler::ShowLoading() const {
  if (visible_loading_ui_) ServiceFade::ShowLoadingUI();
}

// Loads the waiting resources and then the target, and completes the transition. Progress is
// reported as progress * scale + offset, capped at 1: with 1 and 0.05, a load that is half done
// shows 0.55.
Steps TransitionHandler::LoadTarget(float scale, float offset) {
  if (handle_loadables_) co_await Loader::LoadResourcesAction();

  Loader::LogMessage("Load target scene: " + target_scene);
  operation_ = Stage::LoadAsync(target_scene);
  // A target that cannot be loaded gives way to the first scene. `target_scene` changes too, since
  // the wait at the end compares the active scene with it.
  if (!operation_ && target_scene != Loader::first_scene()) {
    target_scene = Loader::first_scene();
    operation_ = Stage::LoadAsync(target_scene);
  }
  if (!operation_) {
    // The cover stays, and the loader with it: a game without its first scene can go nowhere.
    Loader::LogMessage(fmt::format("First scene {} are not found.", Loader::first_scene()), true);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }

  // AllowSceneActivation may have been called before there was an operation to pass the flag to.
  operation_->allow_activation = allow_done_transition_;
  while (!operation_->done) {
    Loader::ChangeLoadProgress(std::min(operation_->progress * scale + offset, 1.f));
    co_await NextFrame();
  }
  Loader::ChangeLoadProgress(1);
  // A finished load is not enough: the cover stays until activation is allowed and the target is
  // the active scene.
  co_await Until([this] { return allow_done_transition_ && Loader::IsSceneActive(target_scene); });
  Complete();
}

// Marks the transition as over before anything else, so that callbacks still pending see it.
// CompleteTransition drops the loader's reference and therefore comes last; steps that go on
// afterwards, as in Finish, rely on the reference held by their coroutine.
void TransitionHandler::Complete() {
  state_ = LoadState::Completed;
  if (visible_loading_ui_) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration_, {}, fade_color_);
  Loader::CompleteTransition();
}

void TransitionHandlerMain::PrepareTransition() {
  Loader::LogMessage("Prepare default transition");
  // The current scene's name is read once the screen is covered, not when the switch was
  // requested.
  Cover({this, [this] { CheckAllOffers(Loader::GetCurrentSceneName()); }});
}

Steps TransitionHandlerMain::LoadAction() {
  // The loading screen appears only now, after the offers have answered and any ad has closed.
  ShowLoading();
  Loader::ChangeLoadProgress(0.01f);
  co_await LoadTarget(1, 0.05f);
}

}  // namespace Zuv::SceneManagement
