#pragma once

#include "framework/ui/control_bases.h"

namespace Zuv::Audio {

// A settings toggle for the sound, one sound group or vibration. It is on while that thing is switched off.
class AudioToggle final : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

  static void Describe(Schema<AudioToggle>& schema);

  void OnCreated() override;
  void OnEnabled() override;
  void OnValueChanged(bool off) override;

 private:
  bool IsOff() const;

  Toggles ToggleType = Toggles::MusicDeprecated;
  // False while it only shows the current state.
  bool active = false;
};

}  // namespace Zuv::Audio
