#pragma once

#include "engine/device/device.h"
#include "engine/prelude.h"

namespace Zuv::Audio {

// The vibration switch, and the call to the device's vibrator. A plug-in that fails switches it off for the run.
class Vibration {
 public:
  static bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }
  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings = false);
  static void Vibrate(int64_t milliseconds);

  // With the state that was asked for.
  static inline StaticEvent<bool> OnVibroEnabled;
};

}  // namespace Zuv::Audio
