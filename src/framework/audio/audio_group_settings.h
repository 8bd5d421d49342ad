#pragma once

#include "engine/prelude.h"

namespace Zuv::Audio {

// How one sound group behaves.
struct AudioGroupSettings {
  static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

  static void Describe(Schema<AudioGroupSettings>& schema);
  static std::string GetDefaultNameGroup(int index);

  bool isMusicLike = false;  // Plays on through scene changes.
  bool isSoloGroup = false;  // A new sound stops the group's others.
  float volume_multiplier = 1;
};

}  // namespace Zuv::Audio
