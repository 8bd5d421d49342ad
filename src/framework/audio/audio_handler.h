#pragma once

#include <memory>
#include <vector>

#include "framework/audio/playing_sound.h"
#include "framework/audio/stream_group.h"

namespace Zuv::Audio {

// A sound being put together: set its options, then Start it. An empty one plays nothing.
class AudioHandler {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<Ref<SoundClip>> clips);

  // Refused while the sound plays.
  AudioHandler& Group(int index);
  AudioHandler& Group(StreamGroup group = StreamGroup::FX) { return Group(static_cast<int>(group)); }
  // Without duplicates, asking for a clip that the group already plays joins that sound.
  AudioHandler& AllowDuplicate(bool allow);
  AudioHandler& IgnorePause(bool ignore);
  // Entry i is the pause before clip i; one more is a pause after the last clip.
  AudioHandler& Intervals(std::vector<float> intervals);
  AudioHandler& AddIntervals(const std::vector<float>& intervals);

  // These reach the sound while it plays. A negative volume means 1.
  AudioHandler& Volume(float volume);
  AudioHandler& Pitch(float pitch);
  AudioHandler& Loop(bool loop);
  AudioHandler& MixerGroup(Ref<SoundBus> bus);
  AudioHandler& OnComplete(Action callback);

  // On the caller's own source, or else on one of the group's.
  PlayingSound Start(const Ref<SoundSource>& source = {});
  PlayingSound Play() { return Start(); }
  // The editor complains of a sound that is dropped without having been started, unless this is called.
  void DisableWarning();

  bool Loop() const { return loop_; }
  bool isSoundStarted() const { return playingSound_.IsPlaying(); }
  // One pass, without a pause after the last clip.
  float CalculateFullLength() const;

 private:
  friend class AudioStream;
  struct StartReminder;

  int repeats() const { return loop_ ? -1 : 0; }
  bool MayChange(std::string_view option) const;
  void Join(const PlayingSound& sound);

  std::vector<Ref<SoundClip>> audio_clips_;
  int stream_group_id_ = 0;
  float volume_ = 1, pitch_ = 1;
  bool duplicates_allowed_ = true, ignore_pause_ = false, loop_ = false;
  std::vector<float> intervals_;
  Ref<SoundBus> mixer_group_;
  std::vector<Action> complete_action_;
  PlayingSound playingSound_;
  std::shared_ptr<StartReminder> reminder_;
};

}  // namespace Zuv::Audio
