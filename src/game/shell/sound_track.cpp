#include "game/shell/sound_track.h"

#include "engine/audio/mixer.h"

Ref<SoundTrack> SoundTrack::PlaySound(const Ref<SoundClip>& clip, float volume, float pitch, float loop_time,
                                      float delay) {
  const Ref<SoundTrack> track =
      PlaySound(*SceneObject::Create("[~SOUND]" + clip->name()), clip, volume, pitch, loop_time, delay);
  track->ownsObject_ = true;
  return track;
}

Ref<SoundTrack> SoundTrack::PlaySound(SceneObject& target, const Ref<SoundClip>& clip, float volume, float pitch,
                                      float loop_time, float delay) {
  const float length = clip->length();
  SoundTrack& track = *target.Add<SoundTrack>();
  SoundSource& source = *target.Add<SoundSource>();
  source.set_clip(clip);
  source.set_volume(volume);
  source.set_pitch(pitch);
  source.set_loop(loop_time != 0 && length > 0);

  track.audioSrc_ = source;
  track.clip_ = clip;
  track.delay_time_ = delay;
  track.loop_time_ = loop_time == 0 ? length : loop_time < 0 ? INFINITY : loop_time;
  track.InitTrack();
  if (delay > 0) {
    track.startTime_ += delay;
  } else {
    source.Play();
    track.was_started_ = true;
  }
  return track;
}

void SoundTrack::InitTrack() {
  startTime_ = last_time_position_ = Time::real_now();
  time_position_ = playing_time_ = 0;
}

void SoundTrack::setTimePosition(float time) {
  life_time_ += time - time_position_;
  Progress(time - time_position_);
  audioSrc_->set_position(static_cast<float>(time_position_));
}

void SoundTrack::OnFrame() {
  if (destroyed_) return;
  if (!audioSrc_) return End(false);
  const double now = Time::real_now();
  const double elapsed = (now - std::exchange(last_time_position_, now)) * pitch();
  if (was_started_) {
    if (audioSrc_->playing() && !audioSrc_->held_by_listener()) Progress(elapsed);
    if (!audioSrc_->playing() && !audioSrc_->loop() && !SoundListener::paused()) return End(true);
  } else if (now >= startTime_) {
    audioSrc_->Play();
    start_action(*this);
    was_started_ = true;
  }
  life_time_ += elapsed;
  if (playing_time_ >= loop_time_) return End(true);
  processing(*this);
}

void SoundTrack::Progress(double seconds) {
  playing_time_ += seconds;
  time_position_ += seconds;
  if (time_position_ < length() || length() <= 0) return;
  time_position_ = std::fmod(time_position_, length());
  complete_action(*this, static_cast<float>(time_position_));
}

void SoundTrack::End(bool at_end_of_sound) {
  if (std::exchange(destroyed_, true)) return;
  // At the frame's end. Asked for first, so that a listener that throws does not leave the track behind.
  if (ownsObject_) {
    Destroy(Ref<SceneObject>(object()));
  } else {
    Destroy(Ref<Component>(audioSrc_));
    Destroy(Ref<Component>(this));
  }
  destroy_action(*this, at_end_of_sound, static_cast<float>(time_position_), clip_);
}
