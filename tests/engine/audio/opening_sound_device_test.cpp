/*
 * Checks a sound device that opens another one on a different thread. One test holds the opening
 * back while a clip is played and then measures the tone in the output; the other lets the opening
 * throw and expects silence with one warning.
 */
#include "engine/audio/opening_sound_device.h"

#include <future>
#include <thread>

#include "engine/audio/openal_device.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "support/engine_test.h"
#include "support/tones.h"

namespace {

using namespace std::chrono_literals;

class OpeningSoundDeviceTest : public EngineTest {
 protected:
  OpeningSoundDeviceTest() { WriteFile("resources/Tones/low.opus", kLowTone.bytes()); }

  OpeningSoundDevice& Use(std::unique_ptr<OpeningSoundDevice> device) {
    // Taken before the move, since the host owns the device afterwards.
    OpeningSoundDevice& opening = *device;
    host().set_sound(std::move(device));
    return opening;
  }
  static void PlayLowTone() { SceneObject::Create("Speaker")->Add<SoundSource>()->Play(SoundClip::Load("Tones/low")); }
};

TEST_F(OpeningSoundDeviceTest, WhatIsPlayedWhileTheDeviceOpensWaitsForItAndIsHeard) {
  std::promise<void> may_open;
  std::thread::id opened_on;
  LoopbackSoundDevice* loopback = nullptr;
  Use(std::make_unique<OpeningSoundDevice>(
      [&, allowed = may_open.get_future().share()]() -> std::unique_ptr<SoundDevice> {
        allowed.wait();
        opened_on = std::this_thread::get_id();
        auto device = std::make_unique<LoopbackSoundDevice>();
        loopback = device.get();
        return device;
      },
      "unheard"));
  // Declared after the promise, so its joining destructor runs while the promise still exists. The
  // pause lets playing begin before the device may open.
  const std::jthread opener([&] {
    std::this_thread::sleep_for(20ms);
    may_open.set_value();
  });

  PlayLowTone();
  // Already set when PlayLowTone returns, so playing waited for the opening.
  ASSERT_NE(loopback, nullptr);
  EXPECT_NE(opened_on, std::this_thread::get_id());
  RunFrames();
  // Thrown away, so that the level is measured over the next six frames alone.
  loopback->TakeOutput();
  RunFrames(6);
  EXPECT_NEAR(kLowTone.LevelIn(loopback->TakeOutput()), 1, 0.05);
}

TEST_F(OpeningSoundDeviceTest, ADeviceThatCannotBeOpenedIsSilentAndSaysSoOnce) {
  OpeningSoundDevice& opening = Use(std::make_unique<OpeningSoundDevice>(
      []() -> std::unique_ptr<SoundDevice> { throw std::runtime_error("No sound output can be opened"); },
      "the game plays silently"));
  const int warnings = Log::count(LogLevel::Warning);
  PlayLowTone();
  RunFrames(3);
  EXPECT_EQ(Log::count(LogLevel::Warning), warnings + 1);
  EXPECT_NE(dynamic_cast<SilentSoundDevice*>(&opening.opened()), nullptr);
}

}  // namespace
