/*
 * Runs the audio service on one shared State, made when state_ is first dereferenced. The Play
 * overloads turn names into clips and pauses and return a builder; nothing sounds until its Start,
 * which asks IsValidPlay and GetGroup here. Master volume and pause go to SoundListener, while
 * group volumes and mutes go to the containers one by one. Scene loader events stop the sounds
 * that are not music-like and shut the gate, and load progress opens it again.
 */
#include "framework/audio/audio_controller_base.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "framework/core/ads_interop.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zuv::Audio {
namespace {

constexpr std::string_view kMainVolumePref = "ZuvMainVolume";
constexpr std::string_view kPauseMark = "||";
constexpr float kAdsMutedBelow = 0.01f;
constexpr float kSoundsResumeAbove = 0.5f;

// 0 for what is no number of seconds.
float ParsePause(const std::string& text) {
  char* end = nullptr;
  const float seconds = std::strtof(text.c_str(), &end);
  // The whole text must be a number: "0.5" gives 0.5, but "0.5s" and "inf" give 0.
  return *end == '\0' && std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

struct AudioControllerBase::State {
  State() {
    const float stored = Preferences::GetFloat(kMainVolumePref, 1);
    // A stored volume outside 0..1 is damage, and the game starts at full volume.
    const float volume = stored >= 0 && stored <= 1 ? stored : 1;
    SoundListener::set_volume(volume);
    SoundListener::set_paused(false);
    ADS::Core::AdsInterop::set_muteSounds(volume < kAdsMutedBelow);
    for (const AudioGroupSettings& settings : ZuvSettings::settings().audio_groups) {
      // The name is made before the push, so size() is still this group's index.
      const std::string name = AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size()));
      groups.push_back(std::make_unique<AudioStreamContainer>(settings, name));
    }
    SceneManagement::SceneLoaderBase::OnScreenObscured += &OnSceneTransitionStart;
    SceneManagement::SceneLoaderBase::OnLoadProgressChange += &OnSceneLoadProgressChange;
  }

  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  bool valid_play = true;
};

Slot<AudioControllerBase::State> AudioControllerBase::state_;

// Calls that touch just SoundListener need this first: a State made later would overwrite their
// volume with the stored one and lift their pause.
void AudioControllerBase::Wake() { *state_; }

AudioHandler AudioControllerBase::Play(std::string_view sound) {
  const Ref<SoundClip> clip = GetSound(sound);
  // An unknown name gives an empty handler, whose Start still hands on the callbacks.
  return clip ? Play(clip) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(std::initializer_list<std::string> sounds) {
  return Play(std::vector<std::string>(sounds));
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sounds) {
  if (sounds.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return {};
  }

  std::vector<Ref<SoundClip>> clips;
  std::vector<float> pauses;
  // Pauses add up until the next clip that is found: "a", "||0.5", "||0.25", "b", "||1" gives
  // clips a and b with pauses 0, 0.75 and 1. A name with no clip is dropped, and the pause before
  // it moves to the next.
  float pending = 0;
  for (const std::string& entry : sounds) {
    if (entry.starts_with(kPauseMark)) {
      pending += ParsePause(entry.substr(kPauseMark.size()));
    } else if (const Ref<SoundClip> clip = GetSound(entry)) {
      clips.push_back(clip);
      pauses.push_back(std::exchange(pending, 0));
    }
  }
  if (clips.empty()) {
    LogMessage("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(sounds), true);
    return {};
  }
  // One name alone plays as that sound does.
  if (sounds.size() == 1) return Play(clips.front());
  if (pending > 0) pauses.push_back(pending);
  return AudioHandler(std::move(clips)).Intervals(std::move(pauses));
}

AudioHandler AudioControllerBase::Play(Ref<SoundClip> clip) {
  return Play(clip ? std::vector{std::move(clip)} : std::vector<Ref<SoundClip>>{});
}

AudioHandler AudioControllerBase::Play(std::vector<Ref<SoundClip>> clips) {
  if (clips.empty()) LogMessage("ArgumentNull - AudioClips can not be empty!", true);
  return AudioHandler(std::move(clips));
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  // With duplicates off, Start joins a playing sound of that name and gives it the new volume and
  // loop setting.
  return Play(name).Group(AudioGroupSettings::MUSIC).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

Ref<SoundClip> AudioControllerBase::GetSound(std::string_view snd_name) {
  Wake();
  return Localization::LocalizationManager::GetSound(snd_name);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  Wake();
  SoundListener::set_volume(volume);
  // A change that is not saved leaves the ads' sound as it was.
  if (!save_prefs) return;
  Preferences::SetFloat(kMainVolumePref, volume);
  ADS::Core::AdsInterop::set_muteSounds(volume < kAdsMutedBelow);
}

// Unmuting goes to full volume, not to the one before the mute.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }

bool AudioControllerBase::IsMuted() {
  Wake();
  // Asks for exactly 0, so 0.005 does not count, though saving it mutes the ads.
  return SoundListener::volume() == 0;
}

void AudioControllerBase::Pause(bool paused) {
  Wake();
  SoundListener::set_paused(paused);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (const auto& group : GetGroups()) {
    if (!group->IsMusicLike()) group->SetVolume(volume, save_prefs);
  }
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (const auto& group : GetGroups()) {
    if (group->IsMusicLike()) group->SetVolume(volume, save_prefs);
  }
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (const auto& group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (const auto& group : GetGroups()) {
    if (!group->IsMusicLike()) group->StopSounds();
  }
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  if (index < 0 || index >= std::ssize(state_->groups)) {
    throw std::out_of_range(fmt::format("The settings have no audio group {}", index));
  }
  return *state_->groups[index];
}

std::span<const std::unique_ptr<AudioStreamContainer>> AudioControllerBase::GetGroups() { return state_->groups; }

bool AudioControllerBase::IsValidPlay() {
  // Opens the gate by itself once no level is loading, so a load that never reports more than half
  // cannot keep sounds off.
  if (!state_->valid_play && !SceneManagement::SceneLoaderBase::IsLoadingLevel()) state_->valid_play = true;
  return state_->valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  state_->valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
  // At exactly 0.5 the gate is still shut.
  state_->valid_play = percent > kSoundsResumeAbove;
}

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  if (error || ZuvSettings::settings().audio_controller_debug) {
    Log::Write(error ? LogLevel::Error : LogLevel::Info, fmt::format("Audio ► {}", msg));
  }
}

}  // namespace Zuv::Audio
