#pragma once

#include "framework/scenes/transition_handler.h"

namespace Zuv::SceneManagement {

// Replaces the old scene with an empty one before it loads the target.
class TransitionViaEmpty : public TransitionHandler {
 public:
  explicit TransitionViaEmpty(std::string_view scene) : TransitionHandler(scene, -1) {}

 private:
  void PrepareTransition() override;
  Steps LoadEmptyScene(std::string current_scene);
  Steps LoadAction() override;
};

// What the transitions that change no scene share: a black cover, and a call when it starts to lift.
class SimulatedTransition : public TransitionHandler {
 protected:
  SimulatedTransition(std::string_view name, Action screen_changed, float duration);

  virtual void ScreenGotObscured() = 0;
  Steps WaitUntilReady();
  void Finish();

 private:
  void PrepareTransition() override;

  Action screen_changed_;
};

// Covers and uncovers the screen, perhaps with a full-screen ad in between.
class SimulationTransitionHandler : public SimulatedTransition {
 public:
  SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration);

 private:
  void ScreenGotObscured() override;
  Steps LoadAction() override;

  Action show_ads_;
};

// Covers the screen and asks the offers as a real transition would. An offer's scene shows on top of the current one.
class SimulationTransitionOffersHandler : public SimulatedTransition {
 public:
  SimulationTransitionOffersHandler(std::string_view name, Action screen_changed, float duration);

  void CompleteOffer(ISceneOffer& offer) override;

 private:
  void ScreenGotObscured() override;
  Steps LoadOfferScene();
  Steps LoadAction() override;

  std::string transition_name_;
};

}  // namespace Zuv::SceneManagement
