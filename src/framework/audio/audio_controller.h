/*
 * Lets callers name a group by StreamGroup and start a sound in one call instead of a builder
 * chain. It is all static and has no state of its own; the groups live in the base service. Calls
 * that name a group reach it through GetGroup, which throws for a group the settings lack. Calls
 * that need a pitch or a callback use the overloads with a source, which may be empty.
 */
#pragma once

#include "framework/audio/audio_controller_base.h"

namespace Zuv::Audio {

// The audio service with its groups named by StreamGroup.
class AudioController : public AudioControllerBase {
 public:
  using Clips = std::vector<Ref<SoundClip>>;
  using Names = std::vector<std::string>;
  using enum StreamGroup;

  using AudioControllerBase::GetGroup;
  // The enum's number is the index in the settings' list of groups, so the order of that list
  // matters. The using line keeps the int overload visible; without it this one would hide it and
  // the call here would not compile.
  static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }

  // These volumes are not stored.
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }

  // Stored.
  static void EnableMusic(bool enable) { MuteStreams(MUSIC, !enable, true); }
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
  // Stops music too when given a music-like group, unlike ReleaseLeaveMusic.
  static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
  // Of a sequence, only the clip of this moment counts.
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);

  static PlayingSound PlaySound(Ref<SoundClip> clip, StreamGroup group = FX, float volume = 1, bool loop = false);
  // A name with no clip starts nothing and returns PlayingSound::Empty.
  static PlayingSound PlaySound(std::string_view name, StreamGroup group = FX, float volume = 1, bool loop = false);
  // A pause goes before the clip at the same position, so {0, 0.5} delays the second clip by half
  // a second.
  static PlayingSound PlaySound(Clips clips, StreamGroup group = FX, std::vector<float> pauses = {}, float volume = 1,
                                bool loop = false);
  // `pause` comes before every clip.
  static PlayingSound PlaySound(const Names& names, StreamGroup group = FX, float pause = 0, float volume = 1,
                                bool loop = false);

  // On the caller's source, or on one of the group's when that is empty. They answer how long the sound will last.
  static float PlaySound(Ref<SoundClip> clip, const Ref<SoundSource>& source, StreamGroup group, float volume = 1,
                         bool loop = false, float pitch = 1, Action callback = {});
  static float PlaySound(std::string_view name, const Ref<SoundSource>& source, StreamGroup group = FX,
                         float volume = 1, bool loop = false, float pitch = 1, Action callback = {});
  static float PlaySound(Clips clips, const Ref<SoundSource>& source, StreamGroup group = FX,
                         std::vector<float> pauses = {}, float volume = 1, bool loop = false, float pitch = 1,
                         Action callback = {});
  static float PlaySound(const Names& names, const Ref<SoundSource>& source, StreamGroup group = FX, float pause = 0,
                         float volume = 1, bool loop = false, float pitch = 1, Action callback = {});

 protected:
  // Goes by the groups' music-like flag and stores nothing.
  static void SetStreamsVolume(float volume, bool is_music);
};

}  // namespace Zuv::Audio
