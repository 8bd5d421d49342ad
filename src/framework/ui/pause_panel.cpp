#include "framework/ui/pause_panel.h"

#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/key_listener.h"
#include "framework/ui/pause_manager.h"

namespace Zuv {

using ADS::Core::AdsInterop;
using SceneManagement::SceneLoaderBase;
using SceneManagement::SleeplessSceneBaseOffer;

void PausePanel::Describe(Schema<PausePanel>& schema) {
  schema.Inherit<DialoguePanel>();
  schema.Field("show_on_esc", &PausePanel::show_on_esc);
  schema.Field("ignore_application_pause", &PausePanel::ignore_application_pause);
  schema.Action("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
  // It must hear of the background before the pause manager does, or its pause would not be the player's.
  schema.ExecutionOrder(-1);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (!sleeplessScene) return;
  SleeplessSceneBaseOffer::SetSleepTimeout(!param &&
                                           sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

void PausePanel::OnFirstFrame() {
  DialoguePanel::OnFirstFrame();
  sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnabled() {
  DialoguePanel::OnEnabled();
  FollowPause(PauseManager::IsPaused());
  PauseManager::OnPause += {this, &PausePanel::FollowPause};
  if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::ProcessKey});
}

void PausePanel::OnDisabled() {
  DialoguePanel::OnDisabled();
  PauseManager::OnPause -= {this, &PausePanel::FollowPause};
  PauseManager::SetPause(false);
  KeyListener::OnKeyPressed -= {this, &PausePanel::ProcessKey};
}

void PausePanel::OnAppPaused(bool paused) {
  // Under an ad the panel would not show, and nothing could lift the pause.
  if (paused && !ignore_application_pause && !AdsInterop::isFullscreenAdVisible()) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::FollowPause(bool pause) {
  // A resume hides it even under an ad, or the panel would stay up over a game that runs.
  if (!pause || !AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::ProcessKey(Key key) {
  if (key == Key::Escape) PauseManager::TogglePause();
}

}  // namespace Zuv
