#pragma once

#include "engine/audio/sound_source.h"
#include "engine/prelude.h"

// Plays one clip on a source of its own, tells of its start, passes and end, and then removes itself.
// Its clocks count real time, times the pitch.
class SoundTrack final : public Component {
 public:
  // With a loop time the clip repeats for that long, or for ever when it is negative.
  // The first form plays on a new object of the active scene.
  static Ref<SoundTrack> PlaySound(const Ref<SoundClip>& clip, float volume = 1, float pitch = 1, float loop_time = 0,
                                   float delay = 0);
  static Ref<SoundTrack> PlaySound(SceneObject& target, const Ref<SoundClip>& clip, float volume = 1, float pitch = 1,
                                   float loop_time = 0, float delay = 0);

  // Ends it as not finished.
  void DestroyTrack() { End(false); }
  // Restarts its clocks.
  void InitTrack();
  void setTimePosition(float time);

  template <class... Args>
  static bool IsHandlerAttached(const Event<Args...>& event, const typename Event<Args...>::Handler& handler) {
    return event.Contains(handler);
  }

  const Ref<SoundSource>& AudioSrc() const { return audioSrc_; }
  float volume() const { return audioSrc_->volume(); }
  void set_volume(float volume) { audioSrc_->set_volume(volume); }
  float pitch() const { return audioSrc_->pitch(); }
  void set_pitch(float pitch) { audioSrc_->set_pitch(pitch); }

  const Ref<SoundClip>& clip() const { return clip_; }
  float length() const { return clip_->length(); }
  // Within the current pass; over all passes; since it was created.
  double time_position() const { return time_position_; }
  double playing_time() const { return playing_time_; }
  double life_time() const { return life_time_; }
  float loop_time() const { return loop_time_; }
  float delay_time() const { return delay_time_; }
  double created_time() const { return startTime_ - delay_time_; }
  bool was_started() const { return was_started_; }
  bool ended() const { return destroyed_; }

  // After a pass, with the position in the next.
  Event<SoundTrack&, float> complete_action;
  // At a delayed start; after every update.
  Event<SoundTrack&> start_action, processing;
  // Once: whether the sound reached its end, the position in the pass, and the clip.
  Event<SoundTrack&, bool, float, Ref<SoundClip>> destroy_action;

  void OnFrame() override;
  void OnDestroyed() override { End(false); }

 private:
  void Progress(double seconds);
  void End(bool at_end_of_sound);

  Ref<SoundSource> audioSrc_;
  Ref<SoundClip> clip_;
  bool ownsObject_ = false, was_started_ = false, destroyed_ = false;
  float loop_time_ = 0, delay_time_ = 0;
  double startTime_ = 0, last_time_position_ = 0, time_position_ = 0, playing_time_ = 0, life_time_ = 0;
};
