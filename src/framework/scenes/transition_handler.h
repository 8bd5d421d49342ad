#pragma once

#include "framework/scenes/scene_loader_base.h"

namespace Zuv::SceneManagement {

// One transition, from being accepted until the screen starts to clear. The setters can be chained on a switch's
// result.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
 public:
  TransitionHandler(std::string_view scene, float duration);
  virtual ~TransitionHandler() = default;

  // "In" covers the screen and "out" uncovers it. A negative duration means the settings'.
  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& FadeColor(Color color);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  // While false, the transition holds with the screen covered.
  TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition_; }

  // Ends the running transition at once, wherever it stands.
  static void Stop();

  // An offer has finished while this transition runs.
  virtual void CompleteOffer(ISceneOffer& /*offer*/) {}

  // For the loader: checks the transition, and has it begin at the next frame.
  bool Accept();

  // An offer may replace it.
  std::string target_scene;

 protected:
  virtual void PrepareTransition() = 0;
  virtual Steps LoadAction() = 0;
  void Complete();

  // Covers the screen, raises the loader's event, and goes on with `next`.
  void Cover(Action next);
  void CheckAllOffers(const std::string& current_scene);
  void WaitForAd();
  void ContinueLoad();
  void ShowLoading() const;
  // Runs the steps on the lasting host as this transition's loading step.
  void Run(Steps steps);
  // Loads the target, or else the first scene, reporting the engine's progress × `scale` + `offset`; then completes.
  Steps LoadTarget(float scale, float offset);

  float fade_in_duration_, fade_out_duration_;
  Color fade_color_ = kClear;
  bool visible_loading_ui_ = true;
  bool handle_loadables_ = true;
  bool allow_done_transition_ = true;

 private:
  enum class LoadState { Awake, WaitOfPrepare, Prepare, Loading, Completed };

  void NextFrameInit();
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);

  LoadState state_ = LoadState::Awake;
  bool allow_screen_obscured_event_ = true;
  StepsHandle load_action_;
  std::shared_ptr<SceneLoad> operation_;
};

// The ordinary transition: cover, ask the offers, preload, load, uncover.
class TransitionHandlerMain : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

 private:
  void PrepareTransition() override;
  Steps LoadAction() override;
};

}  // namespace Zuv::SceneManagement
