#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace Zuv::Audio {

// The audio service: the sound groups, the master volume and pause, and the gate that keeps a scene change quiet.
//   AudioControllerBase::Play("click").IgnorePause(true).Start();
class AudioControllerBase {
 public:
  // In a list of names, an entry such as "||0.5" is a pause of that many seconds.
  [[nodiscard]] static AudioHandler Play(std::string_view sound);
  [[nodiscard]] static AudioHandler Play(const std::vector<std::string>& sounds);
  [[nodiscard]] static AudioHandler Play(std::initializer_list<std::string> sounds);
  [[nodiscard]] static AudioHandler Play(Ref<SoundClip> clip);
  [[nodiscard]] static AudioHandler Play(std::vector<Ref<SoundClip>> clips);
  // Music that already plays goes on.
  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static Ref<SoundClip> GetSound(std::string_view snd_name);

  // Over all groups.
  static void SetVolume(float volume, bool save_prefs = false);
  static void Mute(bool main_mute, bool save_prefs = false);
  static bool IsMuted();
  static void Pause(bool paused);

  // Group by group. "Sounds" are the groups that are not music-like.
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  static void ReleaseLeaveMusic();

  // Throws when the settings have no such group.
  static AudioStreamContainer& GetGroup(int index);
  static std::span<const std::unique_ptr<AudioStreamContainer>> GetGroups();

  // False from the moment a scene change has covered the screen until the load is half done.
  static bool IsValidPlay();

  // Lines that are not errors are written only with the settings' audio debug switch.
  static void LogMessage(std::string_view msg, bool error = false);

 private:
  struct State;

  // The service comes into being at its first use, and applies the stored volume then.
  static void Wake();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);

  static Slot<State> state_;
};

}  // namespace Zuv::Audio
