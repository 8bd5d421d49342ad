#pragma once

#include "engine/input/key.h"
#include "framework/scenes/scenes.h"
#include "framework/ui/pointer_click.h"

namespace Zuv::SceneManagement {

// A control that opens a scene when it is tapped: the one named in `safeTarget`, or else `target`.
class GoToSceneButton : public PointerClickBase {
 public:
  static void Describe(Schema<GoToSceneButton>& schema);
  void Click(const PointerEvent& eventData = {}) override;

 private:
  std::string safeTarget;
  bool resetGameMode = false;
  Scenes target = Scenes::None;
};

// Where the back key leads from this scene: `sceneName`, or else `target_scene`. A control may call Action too.
class SwitchBackToScene : public Component {
 public:
  static void Describe(Schema<SwitchBackToScene>& schema);
  void OnEnabled() override;
  void OnDisabled() override;

  void ProcessKey(Key key);
  void Action();

 private:
  std::string sceneName;
  Scenes target_scene = Scenes::None;
};

}  // namespace Zuv::SceneManagement
