#pragma once

#include "engine/prelude.h"

// A level's button bar. Home and music slide out from the menu button, so that one stray tap does not end a level.
class ButtonsIfnGame final : public Component {
 public:
  void OnCreated() override;

 private:
  void ToggleMusic();
  void ShowMusicState();
  void ToggleMenu();

  Ref<SceneObject> SoundOn_, SoundOff_;
  bool isHide_ = true;
};
