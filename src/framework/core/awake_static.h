#pragma once

#include "engine/prelude.h"

namespace Zuv {

// The start-up guard that the entry points ask first. It is open until the settings, once loaded, close it.
class AwakeStatic {
 public:
  struct SkipAwakeStatic : std::runtime_error {
    SkipAwakeStatic() : runtime_error("by Zuv Settings.") {}
  };

  static inline Slot<bool> enabled{true};

  static void Done() {
    if (!*enabled) throw SkipAwakeStatic();
  }
};

}  // namespace Zuv
