/*
 * Moves a main clip and its one-shots along by adding up elapsed seconds, and gives the sound
 * device the orders that follow. Begin starts a playback and notes its voice, the setters reach
 * running voices through Refresh, and Advance drops what has ended. The end of a clip is worked
 * out from its length, not learned from the device.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {

void SoundSource::Describe(Schema<SoundSource>& schema) {
  schema.Field("clip", &SoundSource::clip_);
  schema.Field("volume", &SoundSource::volume_);
  schema.Field("pitch", &SoundSource::pitch_);
  schema.Field("loop", &SoundSource::loop_);
  schema.Field("muted", &SoundSource::muted_);
  schema.Field("ignoresListenerPause", &SoundSource::ignores_listener_pause_);
  schema.Field("autoplay", &SoundSource::autoplay_);
  schema.Action("Play", static_cast<void (SoundSource::*)()>(&SoundSource::Play));
  schema.Action("Stop", &SoundSource::Stop);
}

void SoundSource::set_clip(Ref<SoundClip> clip) {
  if (clip == clip_) return;
  StopMain();
  clip_ = std::move(clip);
}

void SoundSource::set_volume(float volume) {
  volume_ = Clamp01(volume);
  Refresh();
}

void SoundSource::set_pitch(float pitch) {
  pitch_ = pitch;
  Refresh();
}

void SoundSource::set_loop(bool loop) {
  loop_ = loop;
  Refresh();
}

void SoundSource::set_muted(bool muted) {
  muted_ = muted;
  Refresh();
}

void SoundSource::set_ignores_listener_pause(bool ignores) {
  ignores_listener_pause_ = ignores;
  Refresh();
}

void SoundSource::set_bus(Ref<SoundBus> bus) {
  bus_ = std::move(bus);
  Refresh();
}

void SoundSource::Play() {
  // The pause is cleared before Refresh, so that the settings sent no longer carry it. Play
  // without a pause before it starts the clip over.
  const bool resumes = std::exchange(paused_, false) && main_.clip;
  Refresh();
  if (resumes) return;
  // With no clip under way main_ is left alone, since set_position may have put a starting place
  // in it.
  if (main_.clip) StopMain();
  Begin(main_, clip_);
}

void SoundSource::Play(Ref<SoundClip> clip) {
  // Dropping the old playback first makes a paused source start the new clip instead of resuming.
  StopMain();
  clip_ = std::move(clip);
  Play();
}

void SoundSource::PlayOneShot(const Ref<SoundClip>& clip, float volume) {
  Playback shot{.volume = volume};
  Begin(shot, clip);
  // Begin leaves the clip empty when it refuses to start, and such a shot is not kept.
  if (shot.clip) one_shots_.push_back(std::move(shot));
}

void SoundSource::Pause() {
  if (playing()) paused_ = true;
  Refresh();
}

void SoundSource::Stop() {
  StopMain();
  for (const Playback& shot : one_shots_) Mixer::device().Stop(shot.voice);
  one_shots_.clear();
  paused_ = false;
}

bool SoundSource::held_by_listener() const { return SoundListener::paused() && !ignores_listener_pause_; }

void SoundSource::set_position(float seconds) {
  main_.position = clip_ ? std::clamp(seconds, 0.f, clip_->length()) : 0;
  if (!main_.clip) return;
  Mixer::device().Stop(main_.voice);
  main_.voice = Mixer::device().Begin(*main_.clip, main_.position, SettingsOf(main_));
}

void SoundSource::OnEnabled() {
  Roster<SoundSource>::Join(*this);
  if (autoplay_) Play();
}

void SoundSource::OnDisabled() {
  Stop();
  Roster<SoundSource>::Leave(*this);
}

void SoundSource::Begin(Playback& playback, const Ref<SoundClip>& clip) {
  // Not running(): another component's creation hook may come before this one's.
  if (!enabled() || !object().active_in_scene() || !clip || clip->length() <= 0) return;
  playback.clip = clip;
  playback.voice = Mixer::device().Begin(*clip, playback.position, SettingsOf(playback));
  Mixer::NoteHeard(*clip);
}

void SoundSource::StopMain() {
  Mixer::device().Stop(main_.voice);
  main_ = {};
}

void SoundSource::Advance(double seconds) {
  if (held()) return;
  const auto ends = [&](Playback& playback, bool loops) {
    const double length = playback.clip->length();
    playback.position += seconds * pitch_;
    // The overshoot is kept: a clip of 3 seconds that reaches 3.25 goes on at 0.25, and so never
    // ends below.
    if (loops) playback.position = std::fmod(playback.position, length);
    if (playback.position < length) return false;
    Mixer::device().RingOut(playback.voice);
    return true;
  };
  if (main_.clip && ends(main_, loop_)) main_ = {};
  for (Playback& shot : one_shots_) {
    if (ends(shot, false)) shot.clip = nullptr;
  }
  std::erase_if(one_shots_, [](const Playback& shot) { return !shot.clip; });
}

void SoundSource::Refresh() const {
  if (main_.clip) Mixer::device().Adjust(main_.voice, SettingsOf(main_));
  for (const Playback& shot : one_shots_) Mixer::device().Adjust(shot.voice, SettingsOf(shot));
}

// Needs the playback itself, not a copy: its address tells main_ from a one-shot, and one-shots
// never loop.
VoiceSettings SoundSource::SettingsOf(const Playback& playback) const {
  // Clamped before the listener's volume comes in: 0.5 for the source and 3 for the shot give 1,
  // and a listener at 0.5 makes the gain 0.5.
  const float volume = Clamp01(volume_ * playback.volume * (bus_ ? bus_->volume() : 1));
  return {.gain = muted_ ? 0 : volume * SoundListener::volume(),
          .pitch = std::max(pitch_, 0.f),
          .loop = loop_ && &playback == &main_,
          .paused = held()};
}

}  // namespace engine
