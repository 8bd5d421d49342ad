#pragma once

#include "framework/core/safe_event.h"

namespace Zuv {

// The game's one pause switch. It stops game time and sound.
class PauseManager {
 public:
  static bool IsPaused();
  // The player's own pause, which a trip to the background does not lift.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!IsPaused()); }

  // After the first scene has loaded: pauses while the app is in the background.
  static void StaticAwake();

  static inline StaticSafeEvent<bool> OnPause;
};

}  // namespace Zuv
