#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/core/ref.h"

namespace engine {

class SoundSource;

// The one pair of ears: a volume and a pause over all sounds. It needs no object in a scene.
class SoundListener {
 public:
  // From 0 to 1.
  static float volume();
  static void set_volume(float volume);
  // Holds every source where it is, except those that ignore the pause.
  static bool paused();
  static void set_paused(bool paused);
};

// Runs the sources on the game's real-time clock, and tells the device what to play.
class Mixer {
 public:
  // The device must outlive the app. Until one is given, nothing is heard.
  static void Use(SoundDevice& device);
  // Once a frame, right after the clocks.
  static void Advance();
  // While the app is in the background.
  static void Suspend(bool suspended);
  // The names of the clips begun since this was last asked, the oldest first.
  static std::vector<std::string> TakeHeard();

  // A clip that a running source holds: playing, paused, or held by the listener.
  struct Sound {
    std::string clip;
    Ref<SoundSource> source;
  };
  // What could still be heard, for tests and tools.
  static std::vector<Sound> Sounds();

 private:
  friend class SoundSource;

  static SoundDevice& device();
  static void NoteHeard(const SoundClip& clip);
};

}  // namespace engine
