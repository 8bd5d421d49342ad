/*
 * Keeps the listener's volume and pause, the current device and the names of clips heard in one
 * slot. A change of volume or pause is stored first and then every source is refreshed. Each frame
 * moves the device and then the sources on by the same real time.
 */
#include "engine/audio/mixer.h"

#include <deque>

#include "engine/audio/sound_source.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

// In the window nobody asks what was heard, so the oldest names are forgotten.
constexpr size_t kMostHeard = 4096;

struct State {
  SilentSoundDevice silence;
  // Points at the silent device beside it, so there is a device to call even before Use.
  SoundDevice* device = &silence;
  float volume = 1;
  bool paused = false;
  std::deque<std::string> heard;
};

Slot<State> state;

}  // namespace

float SoundListener::volume() { return state->volume; }

void SoundListener::set_volume(float volume) {
  // Values outside the range are clamped, so 1.5 is kept as 1.
  state->volume = Clamp01(volume);
  Roster<SoundSource>::ForEach([](SoundSource& source) { source.Refresh(); });
}

bool SoundListener::paused() { return state->paused; }

void SoundListener::set_paused(bool paused) {
  state->paused = paused;
  Roster<SoundSource>::ForEach([](SoundSource& source) { source.Refresh(); });
}

void Mixer::Use(SoundDevice& device) { state->device = &device; }

void Mixer::Advance() {
  const double seconds = Time::real_delta();
  device().Advance(seconds);
  Roster<SoundSource>::ForEach([seconds](SoundSource& source) { source.Advance(seconds); });
}

void Mixer::Suspend(bool suspended) { device().Suspend(suspended); }

std::vector<std::string> Mixer::TakeHeard() {
  // The exchange leaves an empty list behind, so a name is handed out only once.
  const auto heard = std::exchange(state->heard, {});
  return {heard.begin(), heard.end()};
}

std::vector<Mixer::Sound> Mixer::Sounds() {
  std::vector<Sound> sounds;
  Roster<SoundSource>::ForEach([&](SoundSource& source) {
    const auto note = [&](const SoundSource::Playback& playback) {
      // One entry for each clip, not each source: a main clip and two one-shots give three.
      if (playback.clip) sounds.push_back({playback.clip->name(), source});
    };
    note(source.main_);
    for (const SoundSource::Playback& shot : source.one_shots_) note(shot);
  });
  return sounds;
}

SoundDevice& Mixer::device() { return *state->device; }

void Mixer::NoteHeard(const SoundClip& clip) {
  if (state->heard.size() == kMostHeard) state->heard.pop_front();
  state->heard.push_back(clip.name());
}

}  // namespace engine
