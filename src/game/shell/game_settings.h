/*
 * Gives a settings screen one static front for the audio controller, vibration and localization,
 * holding no state of its own beyond two events. On and off is shared by sound and music, while
 * volume is kept per group.
 */
#pragma once

#include "framework/audio/audio_controller.h"
#include "framework/audio/vibration.h"
#include "framework/localization/localization_manager.h"

// What a settings screen needs of sound, vibration and language. Every change is saved.
class GameSettings {
  using AudioController = Zuv::Audio::AudioController;
  using AudioStreamContainer = Zuv::Audio::AudioStreamContainer;
  using StreamGroup = Zuv::Audio::StreamGroup;
  using Vibration = Zuv::Audio::Vibration;

 public:
  // One switch rules both: it mutes every group.
  static bool IsSoundsEnabled() { return !Sounds().IsMuted(); }
  // Turning music off therefore silences the effects as well, and both switches on a screen show
  // the same state.
  static bool IsMusicEnabled() { return IsSoundsEnabled(); }
  // The controller counts in mutes, so the value is inverted: enabling sounds passes false.
  static void EnableSounds(bool enable) { AudioController::MuteAllStreams(!enable, true); }
  static void EnableMusic(bool enable) { EnableSounds(enable); }
  // Never raised.
  static inline StaticEvent<bool> OnSoundsEnabled, OnMusicEnabled;

  // Volume, unlike the switch, concerns one group: a change here leaves the music's level alone.
  static float GetSoundsVol() { return Sounds().Volume(); }
  static void SetSoundsVol(float volume) { Sounds().SetVolume(volume, true); }
  static Event<float>& OnSoundsVolumeChanged() { return Sounds().OnGroupVolumeChanged; }

  static float GetMusicVol() { return Music().Volume(); }
  static void SetMusicVol(float volume) { Music().SetVolume(volume, true); }
  static Event<float>& OnMusicVolumeChanged() { return Music().OnGroupVolumeChanged; }

  static bool IsVibroEnabled() { return Vibration::IsEnabled(); }
  static void EnableVibro(bool enable) { Vibration::SetEnabled(enable, true); }
  static Event<bool>& OnVibroEnabled() { return *Vibration::OnVibroEnabled; }

  static Zuv::Localization::Language GetCurrentLang() { return Zuv::Localization::LocalizationManager::GetLanguage(); }
  // The language is chosen with its own switches, not from here.
  static void SetCurrentLang(Zuv::Localization::Language) {}

 private:
  // Returned by reference, so that volume changes and subscriptions reach the controller's own
  // group and not a copy.
  static AudioStreamContainer& Sounds() { return AudioController::GetGroup(StreamGroup::FX); }
  static AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }
};
