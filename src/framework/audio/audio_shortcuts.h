#pragma once

#include "framework/audio/audio_controller.h"

namespace Zuv::Audio {

// The builder's options as functions, each with its default.
struct AudioHandlerExtensions {
  using Sound = AudioHandler&;

  static AudioStreamContainer& Container(StreamGroup group) { return AudioController::GetGroup(group); }
  static Sound Group(Sound sound, StreamGroup group = StreamGroup::FX) { return sound.Group(group); }
  static Sound SetGroup(Sound sound, StreamGroup group = StreamGroup::FX) { return sound.Group(group); }
  static Sound SetVolume(Sound sound, float volume = 1) { return sound.Volume(volume); }
  static Sound SetLoop(Sound sound, bool loop = false) { return sound.Loop(loop); }
  static Sound SetPitch(Sound sound, float pitch = 1) { return sound.Pitch(pitch); }
  static Sound SetIgnorePause(Sound sound, bool ignore_pause = false) { return sound.IgnorePause(ignore_pause); }
  static Sound SetIntervals(Sound sound, std::vector<float> pauses) { return sound.Intervals(std::move(pauses)); }
  static Sound SetMixerGroup(Sound sound, Ref<SoundBus> bus) { return sound.MixerGroup(std::move(bus)); }
};

// Questions about a sound group.
struct Common {
  static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
  static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
  static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
  // A settings screen has two switches: MUSIC stands for all music, and FX for all the rest.
  static bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
  }
};

// Finds a clip among those of the current language, and then among the others.
struct LanguageAudio {
  static Ref<SoundClip> GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
    return AudioController::GetSound(name);
  }
};

}  // namespace Zuv::Audio
