#pragma once

#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"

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
};

}  // namespace Zuv
