#pragma once

#include "game/shell/sound_track.h"

// Sound effects by clip name: single ones, and loops that play until they are stopped by that name. None starts while
// sounds are off. Every scene with loops holds this component, which stops the forgotten ones when the scene ends.
class SFX final : public Component {
 public:
  static void Play(std::string_view name, float volume = 1);
  // Does nothing while a loop of that name is recorded.
  static void PlayLoop(std::string_view name, float volume = 1);
  static void StopLoop(std::string_view name);

  static inline StaticEvent<SoundTrack&> OnSFXStarted, OnSFXFinished;

  void OnDisabled() override;
};
