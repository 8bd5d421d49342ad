#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_group_settings.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/safe_event.h"

namespace Zuv::Audio {

// One sound group: a volume, a mute switch, and a pool of streams.
class AudioStreamContainer {
 public:
  // Is given a sound's name (empty for all sounds) and a count, which it may raise.
  using CounterCallback = Delegate<std::string_view, int&>;

  static constexpr std::string_view settings_volume_pref = "zuvgroupvolume";
  static constexpr std::string_view settings_muted_pref = "zuvgroupmuted";

  AudioStreamContainer(const AudioGroupSettings& settings, std::string name);

  const std::string& stream_type_name() const { return stream_type_name_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }
  bool Solo() const { return group_settings_.isSoloGroup; }

  float Volume() const { return volume_; }
  void SetVolume(float volume, bool save_prefs = false);
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  // A muted sound still runs, and ends on time.
  bool IsMuted() const { return mute_; }
  void Mute(bool param, bool save_prefs = false);
  // Whether the pitches follow the time scale.
  bool HandleTimeScale() const { return handle_time_scale_; }
  void set_HandleTimeScale(bool handle);

  // Names are compared without regard to case. StopSound answers how many it stopped.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
  // Empty when no stream has that clip anywhere in its sequence.
  PlayingSound GetPlaying(std::string_view snd_name) const;

  // For starting a sound: the solo rule, then a stream of the pool or one on the caller's source.
  void OnPrepareNewSound();
  AudioStream& GetEmpty();
  AudioStream& BindStream(Ref<SoundSource> source);
  // A stream of the pool stays.
  void UnbindStream(const AudioStream& stream);

  // With the volume times the group's multiplier.
  Event<float> OnGroupVolumeChanged;
  SafeEvent<bool> groupMuted;
  // Let players outside the group count in IsSoundPlaying and in the stops.
  CounterCallback OnSoundPlayingRequest, OnStopSound;

 private:
  // A stop may unbind a stream, and its listeners may start others; so whatever stops streams walks a copy.
  using Streams = std::vector<std::shared_ptr<AudioStream>>;

  std::shared_ptr<AudioStream> Find(std::string_view snd_name, bool searchInWholeSequence) const;
  int Count(const CounterCallback& hook, std::string_view snd_name, int count) const;
  void WarnOfTooManyStreams() const;
  std::string Pref(std::string_view prefix) const { return std::string(prefix) + stream_type_name_; }
  std::string LogPrefix() const { return "Audio group " + stream_type_name_; }

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  Ref<SceneObject> src_parent_;
  Streams elements_;
  float volume_ = 1;
  bool mute_ = false;
  bool handle_time_scale_ = false;
};

}  // namespace Zuv::Audio
