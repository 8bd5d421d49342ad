#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/prelude.h"

namespace Zuv {

// Holds every tween still while the game is paused, and lets the same ones go on afterwards.
class TweenInit {
 public:
  // An entry point after the first scene.
  static void Init();
  static void OnPause(bool paused);

 private:
  static inline Slot<std::optional<std::vector<Tween>>> paused_tweens;
};

}  // namespace Zuv
