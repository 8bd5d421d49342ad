#pragma once

#include <memory>

namespace engine {

class SoundClip;

// How one voice sounds right now, with the listener's volume and pause already applied.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

// Where sound goes. A device only obeys: the game never asks it what is playing, so play is the
// same with any device.
class SoundDevice {
 public:
  // One clip being played. A voice that the device could not start, or has dropped, is ignored.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~SoundDevice() = default;

  virtual Voice Begin(const SoundClip& clip, double from_seconds, const VoiceSettings& settings) = 0;
  virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
  virtual void Stop(Voice voice) = 0;
  // The voice is over by the game's clock. A card runs a little behind, and may finish it.
  virtual void RingOut(Voice voice) = 0;
  // Called once a frame with the real time that has passed.
  virtual void Advance(double seconds) = 0;
  // Holds all output while the app is in the background.
  virtual void Suspend(bool suspended) = 0;
};

// Decodes and mixes nothing.
class SilentSoundDevice final : public SoundDevice {
 public:
  Voice Begin(const SoundClip&, double, const VoiceSettings&) override { return kNoVoice; }
  void Adjust(Voice, const VoiceSettings&) override {}
  void Stop(Voice) override {}
  void RingOut(Voice) override {}
  void Advance(double) override {}
  void Suspend(bool) override {}
};

// The machine's sound card, or a silent device (and a warning) when it has none.
std::unique_ptr<SoundDevice> OpenSoundCard();
// The same, opened on a thread of its own while the caller goes on; the warning comes with the first use.
std::unique_ptr<SoundDevice> OpenSoundCardAside();

}  // namespace engine
