/*
 * Puts the Scenes enum on top of the loader that works by name: values go down as their names, and
 * names come back as values, with None for a scene that the enum lacks.
 */
#include "framework/scenes/scene_loader.h"

namespace Zuv {
namespace {

Scenes ToScene(std::string_view name) { return Utils::ToEnum(name, Scenes::None); }

struct SceneChanges {
  SceneChanges() {
    // A change between two scenes outside the enum still raises the event, as None to None.
    Stage::OnActiveSceneChanged += [](const std::string& from, const std::string& to) {
      SceneLoader::OnSceneLoaded()(ToScene(from), ToScene(to));
    };
  }

  Event<Scenes, Scenes> event;
};

Slot<SceneChanges> changes;

}  // namespace

SceneManagement::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SwitchToScene(EnumName(target_scene), fade_duration);
}

SceneManagement::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                       float fade_duration) {
  return SwitchToScene(EnumName(target_scene), transition_type, fade_duration);
}

Scenes SceneLoader::GetCurrentScene() { return ToScene(GetCurrentSceneName()); }

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return changes->event; }

}  // namespace Zuv
