#pragma once

#include "framework/ui/control_bases.h"
#include "framework/ui/pause_manager.h"

namespace Zuv {

// A button that pauses the game, or one that resumes it.
class PauseButton : public ButtonClickHandler {
 public:
  static void Describe(Schema<PauseButton>& schema) {
    schema.Inherit<ButtonClickHandler>();
    schema.Field("pause", &PauseButton::pause);
  }

  void OnButtonClick() override { PauseManager::SetPause(pause); }

 private:
  bool pause = false;
};

// A button that pauses and resumes in turn.
class PauseToggleButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Zuv
