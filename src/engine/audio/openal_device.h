#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_device.h"

namespace engine {

// Plays through OpenAL. Short clips are decoded on first use and kept; long ones are streamed.
// Only one may exist at a time.
class OpenAlDevice : public SoundDevice {
 public:
  enum class Output { Card, Loopback };

  // Throws std::runtime_error when the output cannot be opened.
  explicit OpenAlDevice(Output output);
  ~OpenAlDevice() override;

  Voice Begin(const SoundClip& clip, double from_seconds, const VoiceSettings& settings) override;
  void Adjust(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  void RingOut(Voice voice) override;
  void Advance(double seconds) override;
  void Suspend(bool suspended) override;

 protected:
  // Mixes the next frames of a loopback output into `stereo`.
  void Mix(float* stereo, int frames);

 private:
  struct Context;
  struct Buffer;
  class Channel;

  std::shared_ptr<Buffer> Decoded(const SoundClip& clip);

  Output output_;
  std::unique_ptr<Context> context_;
  std::map<std::string, std::shared_ptr<Buffer>> decoded_;
  double decoded_seconds_ = 0;
  std::map<Voice, std::unique_ptr<Channel>> channels_;
  Voice last_voice_ = kNoVoice;
};

// The real mixer without a card: it mixes as the game's clock advances and keeps the result.
class LoopbackSoundDevice final : public OpenAlDevice {
 public:
  static constexpr int kRate = 48000;

  LoopbackSoundDevice() : OpenAlDevice(Output::Loopback) {}

  void Advance(double seconds) override;
  // Interleaved stereo, mixed since the last call.
  std::vector<float> TakeOutput();

 private:
  std::vector<float> mixed_;
  double frames_due_ = 0;
};

}  // namespace engine
