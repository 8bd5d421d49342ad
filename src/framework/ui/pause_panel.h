#pragma once

#include "engine/input/key.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "framework/ui/dialogue_panel.h"

namespace Zuv {

// The panel that shows while the game is paused. Escape pauses and resumes, and a tap beside it resumes.
class PausePanel : public DialoguePanel {
 public:
  static void Describe(Schema<PausePanel>& schema);

  // With false, going to the background leaves the game paused until the player resumes it.
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
  void ShowPannel(bool param, bool use_tween = true) override;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAppPaused(bool paused) override;

 private:
  void OnBlockerClick() override;
  void FollowPause(bool pause);
  void ProcessKey(Key key);

  bool show_on_esc = true;
  bool ignore_application_pause = true;
  std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;
};

}  // namespace Zuv
