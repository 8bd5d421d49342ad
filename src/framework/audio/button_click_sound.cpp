/*
 * Starts the click sound from the settings, which a pause does not hold back, and a vibration of
 * 20 milliseconds.
 */
#include "framework/audio/button_click_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/vibration.h"
#include "framework/core/zuv_settings.h"

namespace Zuv::Audio {

void ButtonClickSound::Play() {
  constexpr int kVibrationMilliseconds = 20;
  AudioControllerBase::Play(ZuvSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kVibrationMilliseconds);
}

}  // namespace Zuv::Audio
