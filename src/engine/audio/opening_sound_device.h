#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/sound_device.h"

namespace engine {

// A sound device that is opened on a thread of its own, so that the window and the first scene need not wait for the
// sound driver. The first call made on it waits until it is open. When it cannot be opened, that call logs a warning
// and the device stays silent.
class OpeningSoundDevice final : public SoundDevice {
 public:
  // `open` runs on the other thread and throws std::runtime_error when there is no output. The warning is logged
  // as "<reason>: <warning>".
  OpeningSoundDevice(std::function<std::unique_ptr<SoundDevice>()> open, std::string warning);
  ~OpeningSoundDevice() override;

  Voice Begin(const SoundClip& clip, double from_seconds, const VoiceSettings& settings) override;
  void Adjust(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  void RingOut(Voice voice) override;
  void Advance(double seconds) override;
  void Suspend(bool suspended) override;

  // The device that was opened, or the silent one. Waits for it.
  SoundDevice& opened();

 private:
  std::future<std::unique_ptr<SoundDevice>> opening_;
  std::string warning_;
  std::unique_ptr<SoundDevice> device_;
};

}  // namespace engine
