/*
 * Two components, configured through the fields that their schemas register, that ask the loader
 * for a scene change. Both prefer a scene name given as text and fall back on the enum value. They
 * pass -1, so the fade takes its duration from the settings. SwitchBackToScene reacts to keys only
 * between OnEnabled and OnDisabled.
 */
#include "framework/scenes/scene_buttons.h"

#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/ui/key_listener.h"

namespace Zuv::SceneManagement {

void GoToSceneButton::Describe(Schema<GoToSceneButton>& schema) {
  schema.Field("safeTarget", &GoToSceneButton::safeTarget);
  schema.Field("resetGameMode", &GoToSceneButton::resetGameMode);
  schema.Field("target", &GoToSceneButton::target);
}

void GoToSceneButton::Click(const PointerEvent&) {
  // The mode is reset before the switch is requested, so it stays reset even if the loader refuses
  // because another transition is running.
  if (resetGameMode) AnalyticsManager::set_game_mode(0);
  SceneLoaderBase::SwitchToScene(safeTarget.empty() ? std::string(EnumName(target)) : safeTarget, -1);
}

void SwitchBackToScene::Describe(Schema<SwitchBackToScene>& schema) {
  schema.Field("sceneName", &SwitchBackToScene::sceneName);
  schema.Field("target_scene", &SwitchBackToScene::target_scene);
  schema.Action("Action", &SwitchBackToScene::Action);
}

void SwitchBackToScene::OnEnabled() { KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey}); }

void SwitchBackToScene::OnDisabled() { KeyListener::OnKeyPressed -= {this, &SwitchBackToScene::ProcessKey}; }

void SwitchBackToScene::ProcessKey(Key key) {
  if (key == Key::Escape) Action();
}

void SwitchBackToScene::Action() {
  if (sceneName.empty()) {
    SceneLoader::SwitchToScene(target_scene, -1);
  } else {
    SceneLoaderBase::SwitchToScene(sceneName, -1);
  }
}

}  // namespace Zuv::SceneManagement
