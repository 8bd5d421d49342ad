#pragma once

#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"

enum class BannerPosition;

namespace Zuv {

// The scene loader as the game uses it: by Scenes value.
class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using SceneLoaderBase::SwitchToScene;
  static SceneManagement::Transition SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static SceneManagement::Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration = -1);
  // None for a scene that has no value.
  static Scenes GetCurrentScene();

  // From, to; on each change of the active scene.
  static Event<Scenes, Scenes>& OnSceneLoaded();

  // These two are defined by the ad service.
  static SceneManagement::Transition SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration = -1);
  static void OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos);
};

}  // namespace Zuv
