/*
 * Ties a settings toggle to the mute or vibration switch that its type names. The toggle is drawn
 * from that state whenever it is enabled, and a change by the user goes back to the same place.
 */
#include "framework/audio/audio_toggle.h"

#include "framework/audio/audio_controller.h"
#include "framework/audio/vibration.h"

namespace Zuv::Audio {
namespace {

using enum AudioToggle::Toggles;

AudioStreamContainer& GroupOf(AudioToggle::Toggles type) {
  return AudioController::GetGroup(type == Music   ? StreamGroup::MUSIC
                                   : type == Voice ? StreamGroup::VOICE
                                                   : StreamGroup::FX);
}

}  // namespace

void AudioToggle::Describe(Schema<AudioToggle>& schema) {
  schema.Inherit<ToggleButton>();
  schema.Field("ToggleType", &AudioToggle::ToggleType).Required();
}

void AudioToggle::OnCreated() {
  // A toggle that has nothing to switch is hidden, and the base class is not set up.
  if (ToggleType == MusicDeprecated || (ToggleType == Vibro && !Vibration::IsAllowPlatform(Device::platform()))) {
    object().set_active(false);
  } else {
    ToggleButton::OnCreated();
  }
}

void AudioToggle::OnEnabled() {
  if (!toggle) return;
  // SetToggle may report the change to OnValueChanged, which would then write the state just read
  // back as a new setting.
  active = false;
  SetToggle(IsOff());
  active = true;
}

bool AudioToggle::IsOff() const {
  if (ToggleType == Sounds) return AudioController::IsMuted();
  return ToggleType == Vibro ? !Vibration::IsEnabled() : GroupOf(ToggleType).IsMuted();
}

void AudioToggle::OnValueChanged(bool off) {
  if (!active) return;
  if (ToggleType == Sounds) {
    AudioController::Mute(off, true);
  } else if (ToggleType == Vibro) {
    Vibration::SetEnabled(!off, true);
  } else {
    GroupOf(ToggleType).Mute(off);
  }
}

}  // namespace Zuv::Audio
