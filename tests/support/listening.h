#pragma once

#include "engine/audio/openal_device.h"
#include "support/engine_test.h"
#include "support/tones.h"

// A test whose host has the real mixer in place of the silent device.
template <class Base = EngineTest>
class Listening : public Base {
 protected:
  // How exactly a level can be measured.
  static constexpr float kNear = 0.05f;

  Listening() {
    auto device = std::make_unique<LoopbackSoundDevice>();
    loopback_ = device.get();
    this->host().set_sound(std::move(device));
  }

  SoundDevice& loopback() { return *loopback_; }
  // As a resource, named without the extension.
  void WriteTone(const std::string& path, const Tone& tone) {
    this->WriteFile("resources/" + path + ".opus", tone.bytes());
  }

  // A tenth of a second of output, after a frame for the mixer to settle.
  std::vector<float> Listen() {
    this->RunFrames();
    loopback_->TakeOutput();
    this->RunFrames(6);
    return loopback_->TakeOutput();
  }

 private:
  LoopbackSoundDevice* loopback_;
};
