/*
 * Keeps the one running transition and offers the calls that start, query and end it. Each switch
 * or simulation builds a handler and passes it to ApplyTransition, which stores it only if the
 * slot is free and the handler accepts. The handler then drives itself and frees the slot through
 * CompleteTransition.
 */
#include "framework/scenes/scene_loader_base.h"

#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/special_transitions.h"

namespace Zuv::SceneManagement {
namespace {

Slot<Transition> running;

void LogTransition(std::string_view verb, const TransitionHandler& handler) {
  SceneLoaderBase::LogMessage(fmt::format("{} {}: {}", verb, ClassName(typeid(handler)), handler.target_scene));
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  // Only a game that starts in the zero scene is moved on, at the end of the frame; one started in
  // another scene stays there.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene);
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                          float fade_duration) {
  // Default is resolved first, because the settings may themselves say None, which makes the fade
  // 0 seconds long whatever `fade_duration` was.
  if (transition_type == TransitionMethod::Default) transition_type = ZuvSettings::settings().transition_method;
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string_view target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
  return ApplyTransition(
      std::make_shared<SimulationTransitionHandler>(on_screen_obscured, show_ads, override_duration));
}

Transition SceneLoaderBase::SimulateTransition(std::string_view name, Action on_screen_obscured,
                                               float override_duration) {
  return ApplyTransition(
      std::make_shared<SimulationTransitionOffersHandler>(name, on_screen_obscured, override_duration));
}

Transition SceneLoaderBase::ApplyTransition(Transition handler) {
  // A busy slot wins: the new handler is dropped and the caller gets the running one, which may
  // lead to another scene than the one requested. If the handler refuses, the slot is still empty
  // and null comes back.
  if (*running) {
    LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
  } else if (handler->Accept()) {
    LogTransition("Apply", *handler);
    *running = std::move(handler);
  }
  return *running;
}

Transition SceneLoaderBase::GetTransitionHandler() { return *running; }

void SceneLoaderBase::CompleteTransition() {
  // The slot is emptied before the log line, and `done` keeps the handler alive until that is
  // written. With nothing running, the call does nothing.
  if (const Transition done = std::exchange(*running, nullptr)) LogTransition("Complete", *done);
}

void SceneLoaderBase::SetTargetScene(std::string_view scene) {
  if (!*running) return LogMessage("You can set the target scene only when switching the scene transition.", true);
  (*running)->target_scene = scene;
}

std::string SceneLoaderBase::GetTargetSceneName() {
  // During a transition this is where it is heading, which may be an offer's scene.
  return *running ? (*running)->target_scene : GetCurrentSceneName();
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  return EqualIgnoringCase(Stage::active_scene()->name(), scene_name);
}

void SceneLoaderBase::ScreenObscured() {
  LogMessage("Call Screen Obscured event");
  OnScreenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // An exception from a subscriber is logged here and does not break off the load that reports its
  // progress.
  Try("OnLoadProgressChange Error:", [&] { OnLoadProgressChange(percent); });
}

void SceneLoaderBase::LogMessage(std::string_view msg, bool error) {
  if (error) {
    Log::Error("{}{}", logTag, msg);
  } else if (ZuvSettings::settings().scene_loader_debug) {
    Log::Info("{}{}", logTag, msg);
  }
}

bool SceneLoaderBase::Try(std::string_view what, const std::function<void()>& work) {
  return Utils::Try(fmt::format("{}{}", logTag, what), work);
}

}  // namespace Zuv::SceneManagement
