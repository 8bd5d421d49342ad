#include "framework/ui/pause_manager.h"

#include "engine/audio/mixer.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"

namespace Zuv {
namespace {

Slot<bool> paused;
Slot<bool> game_paused;  // By the player or the game, not by the app going to the background.

// A fixed step can come during a pause only if someone has raised the time scale.
Steps KeepTimeStopped() {
  while (*paused) {
    Time::set_scale(0);
    co_await NextFixedStep();
  }
}

void Set(bool pause, bool save_state) {
  if (std::exchange(*paused, pause) == pause) return;
  if (save_state) *game_paused = pause;
  Time::set_scale(pause ? 0 : 1);
  SoundListener::set_paused(pause);
  if (pause) CoroutineHandler::Start(KeepTimeStopped());
  PauseManager::OnPause.Invoke(pause);
}

// An ad sends the app to the background without pausing the game. A return always counts, or an ad that came up
// meanwhile would leave the game frozen.
void OnApplicationPause(bool pause) {
  if (*game_paused || (pause && ADS::Core::AdsInterop::isFullscreenAdVisible())) return;
  Set(pause, false);
}

}  // namespace

bool PauseManager::IsPaused() { return *paused; }

void PauseManager::SetPause(bool pause) { Set(pause, true); }

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause += &OnApplicationPause;
}

}  // namespace Zuv
