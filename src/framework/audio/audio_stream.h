#pragma once

#include <memory>

#include "framework/audio/audio_handler.h"
#include "framework/core/safe_event.h"

namespace Zuv::Audio {

class AudioSequenceStream;
class AudioStreamContainer;

// One source of a sound group, playing one clip or one sequence: its volume, fades, loops and end.
// The source may be a caller's own, and may be destroyed at any time.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  AudioStream(Ref<SoundSource> source, AudioStreamContainer& container);
  ~AudioStream();

  // `firstOnly` plays the first clip as a single sound, and not as a sequence.
  PlayingSound Play(const AudioHandler& sound, bool firstOnly);
  // The fade is no longer than what is left of the sound.
  void Stop(float fade_duration);
  void Stop();
  // The sound has ended by itself.
  void CompleteStream();

  const Ref<SoundSource>& src() const { return src_; }
  bool playing() const { return playing_; }
  // Tells the sounds that this stream has played apart.
  int turn() const { return turn_; }
  bool IsSequence() const { return sequence_playing_ != nullptr; }
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
  bool IsAttachedTo(const Ref<SceneObject>& object) const { return src_ && object == &src_->object(); }
  std::string GetClipName() const;
  float GetTimeLeft() const;
  // Passes still to play; negative for no end.
  int GetLoops() const;

  void SetVolume(float volume);
  void ApplyGroupVolume(float group_volume);
  // A straight fade in game time, or in real time for a sound that ignores the pause.
  void SetSmoothVolume(float duration, float target, Action callback = {});
  float pitch_self() const { return pitch_self_; }
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(Ref<SoundBus> bus);

  bool ignores_pause() const { return src_ && src_->ignores_listener_pause(); }
  // Lasts until the source's clip is over, and at least a frame.
  Steps WaitForEndAudio();
  void LogClip(std::string_view msg, bool error = false) const;

  // Called when the sound ends by itself, never on a stop.
  std::vector<Action> OnComplete;
  // Called whenever the sound ends, before OnComplete.
  SafeEvent<> OnStop;

 private:
  void StartSoundStopMonitor();
  void KillSoundStopMonitor() { sound_stop_monitor_.Stop(); }
  Steps MonitorSoundStop();
  Steps Fade(float duration, float target, Action callback);

  Ref<SoundSource> src_;
  AudioStreamContainer& container_;
  bool playing_ = false;
  int turn_ = 0;
  float volume_self_ = 1, pitch_self_ = 1;
  std::unique_ptr<AudioSequenceStream> sequence_playing_;
  StepsHandle sound_stop_monitor_, smooth_volume_change_action_;
};

}  // namespace Zuv::Audio
