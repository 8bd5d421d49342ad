#include "engine/audio/opening_sound_device.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

OpeningSoundDevice::OpeningSoundDevice(std::function<std::unique_ptr<SoundDevice>()> open, std::string warning)
    : opening_(std::async(std::launch::async, std::move(open))), warning_(std::move(warning)) {}

OpeningSoundDevice::~OpeningSoundDevice() {
  // A device still on its way is closed here, on the thread that owns the rest of the sound.
  if (opening_.valid()) {
    try {
      opening_.get();
    } catch (const std::runtime_error&) {
      // It was never used, so nobody needs to hear why.
    }
  }
}

SoundDevice& OpeningSoundDevice::opened() {
  if (!device_) {
    try {
      device_ = opening_.get();
    } catch (const std::runtime_error& error) {
      Log::Warning("{}: {}", error.what(), warning_);
    }
    if (!device_) device_ = std::make_unique<SilentSoundDevice>();
  }
  return *device_;
}

SoundDevice::Voice OpeningSoundDevice::Begin(const SoundClip& clip, double from_seconds,
                                             const VoiceSettings& settings) {
  return opened().Begin(clip, from_seconds, settings);
}

void OpeningSoundDevice::Adjust(Voice voice, const VoiceSettings& settings) { opened().Adjust(voice, settings); }
void OpeningSoundDevice::Stop(Voice voice) { opened().Stop(voice); }
void OpeningSoundDevice::RingOut(Voice voice) { opened().RingOut(voice); }
void OpeningSoundDevice::Advance(double seconds) { opened().Advance(seconds); }
void OpeningSoundDevice::Suspend(bool suspended) { opened().Suspend(suspended); }

}  // namespace engine
