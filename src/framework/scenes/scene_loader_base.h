#pragma once

#include "framework/core/safe_event.h"
#include "framework/core/zuv_settings.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace Zuv::SceneManagement {

class TransitionHandler;
using Transition = std::shared_ptr<TransitionHandler>;

// Changes scenes behind the fade, one transition at a time, asking the offers and waiting for the preloadables.
class SceneLoaderBase {
 public:
  static constexpr std::string_view zero_scene = "InitScene";
  static constexpr std::string_view none_scene = "None";
  static constexpr std::string_view transition_simulation = "Simulation-Scene";
  static constexpr std::string_view logTag = "SceneLoader ► ";

  // Transitions. Each begins at the next frame and returns the one that runs; null when it names no scene.
  // A negative duration means the settings'.

  static Transition SwitchToScene(std::string_view target_scene, float fade_duration = -1);
  static Transition SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                  float fade_duration = -1);
  // Unloads the old scene before it loads the new one.
  static Transition SwitchViaEmpty(std::string_view target_scene);
  // Cover and uncover without a change of scene: with an ad in between, or asking the offers under `name`.
  static Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = -1);
  static Transition SimulateTransition(std::string_view name, Action on_screen_obscured, float override_duration = -1);
  static Transition ApplyTransition(Transition handler);
  static void SwithToFirstScene() { SwitchToScene(first_scene()); }

  static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
  static Transition GetTransitionHandler();
  static void SetTargetScene(std::string_view scene);

  static inline StaticSafeEvent<> OnScreenObscured;
  static inline StaticEvent<float> OnLoadProgressChange;

  // Scene names.

  static std::string GetCurrentSceneName() { return Stage::active_scene()->name(); }
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetTargetSceneName();
  // The target that an offer's scene interrupted, or empty.
  static std::string GetSuspendedSceneName();
  // Never an offer's scene.
  static std::string GetPreviousSceneName();
  static bool IsSceneActive(std::string_view scene_name);
  static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
  static const std::string& first_scene() { return ZuvSettings::settings().first_scene_name; }
  static float transition_duration() { return ZuvSettings::settings().transition_duration; }

  // Preloadables.

  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  static void RemoveLoadable(std::string identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOf<T>(loadables());
  }
  static bool IsResourcesAreWaiting();
  // Loads all that wait, reporting progress; one frame when none does.
  static Steps LoadResourcesAction();

  // Offers.

  // At start-up: one T is made when the offers are first needed.
  template <class T>
  static void InitializeSceneOffer() {
    automatic_offers_->push_back([]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<T>(); });
  }
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(std::shared_ptr<ISceneOffer> offer);
  template <class T>
  static void RemoveOffers() {
    while (const auto offer = FindOffer<T>()) RemoveOffer(offer);
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    return FirstOf<T>(offers());
  }

  // Only with the settings' debug switch, unless it is an error.
  static void LogMessage(std::string_view msg, bool error = false);
  // After the first scene has loaded: leaves "InitScene".
  static void StaticAwake();

  // For the transitions.

  static OfferReply CheckAllOffers(const std::string& current_scene, std::string target_scene);
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();
  // Logs what `work` throws under the loader's tag.
  static bool Try(std::string_view what, const std::function<void()>& work);

 private:
  static std::vector<std::shared_ptr<ILoadable>>& loadables();
  // By rising priority.
  static std::vector<std::shared_ptr<ISceneOffer>>& offers();

  template <class T, class List>
  static std::shared_ptr<T> FirstOf(const List& list) {
    for (const auto& each : list) {
      if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
    }
    return nullptr;
  }

  static inline Slot<std::vector<std::shared_ptr<ISceneOffer> (*)()>> automatic_offers_;
};

}  // namespace Zuv::SceneManagement
