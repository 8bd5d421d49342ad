#include "framework/ui/tween_init.h"

#include "engine/animation/tweens.h"
#include "framework/core/awake_static.h"
#include "framework/ui/pause_manager.h"

namespace Zuv {

void TweenInit::Init() {
  AwakeStatic::Done();
  PauseManager::OnPause += &TweenInit::OnPause;
}

void TweenInit::OnPause(bool paused) {
  if (paused) {
    // Those that game code had paused before go on afterwards too.
    std::vector<Tween> all = tween::All();
    for (const Tween& each : all) each.Pause();
    *paused_tweens = std::move(all);
  } else if (*paused_tweens) {
    for (const Tween& each : **paused_tweens) each.Resume();
    paused_tweens->reset();
  }
}

}  // namespace Zuv
