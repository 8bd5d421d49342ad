#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"

namespace engine {

// A volume that several sources can share.
class SoundBus final : public Tracked {
 public:
  explicit SoundBus(float volume) : volume_(volume) {}
  float volume() const { return volume_; }

 private:
  float volume_;
};

// Plays one clip at a time, and one-shots over it. It keeps its own place on the game's real-time clock, so it behaves
// the same with and without a sound card. It plays only while it is running; disabling it stops it.
class SoundSource final : public Component {
 public:
  static void Describe(Schema<SoundSource>& schema);

  // Another clip stops the one that plays.
  const Ref<SoundClip>& clip() const { return clip_; }
  void set_clip(Ref<SoundClip> clip);

  // From 0 to 1.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // The speed of playing. 0 holds the sound.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  bool muted() const { return muted_; }
  void set_muted(bool muted);
  bool ignores_listener_pause() const { return ignores_listener_pause_; }
  void set_ignores_listener_pause(bool ignores);
  void set_bus(Ref<SoundBus> bus);
  // Plays its clip whenever it begins to run.
  bool autoplay() const { return autoplay_; }
  void set_autoplay(bool autoplay) { autoplay_ = autoplay; }

  // Goes on after Pause; otherwise starts the clip anew, or from a position set since it stopped.
  void Play();
  void Play(Ref<SoundClip> clip);
  // Once, over whatever else plays. `volume` multiplies the source's.
  void PlayOneShot(const Ref<SoundClip>& clip, float volume = 1);
  void Pause();
  // One-shots too.
  void Stop();

  // The clip or a one-shot is under way. Stays true while the listener's pause holds it.
  bool playing() const { return !paused_ && (main_.clip || !one_shots_.empty()); }
  bool held_by_listener() const;
  // Seconds into the clip; 0 again once it has stopped or ended.
  float position() const { return static_cast<float>(main_.position); }
  void set_position(float seconds);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Mixer;
  friend class SoundListener;

  // A clip under way, or none.
  struct Playback {
    Ref<SoundClip> clip;
    double position = 0;
    float volume = 1;
    SoundDevice::Voice voice = SoundDevice::kNoVoice;
  };

  void Begin(Playback& playback, const Ref<SoundClip>& clip);
  void StopMain();
  void Advance(double seconds);
  // Tells the device of changed settings.
  void Refresh() const;
  VoiceSettings SettingsOf(const Playback& playback) const;
  bool held() const { return paused_ || pitch_ <= 0 || held_by_listener(); }

  Ref<SoundClip> clip_;
  Ref<SoundBus> bus_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, muted_ = false, ignores_listener_pause_ = false, autoplay_ = false;

  bool paused_ = false;
  Playback main_;
  std::vector<Playback> one_shots_;
};

}  // namespace engine
