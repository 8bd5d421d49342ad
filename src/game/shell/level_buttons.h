#pragma once

#include "engine/input/key.h"
#include "engine/prelude.h"

// A level's button bar. Home and music slide out from the menu button, so that one stray tap does not end a level.
// The back key goes home too, unless the level has a pause panel, which takes that key for itself.
class ButtonsIfnGame final : public Component {
 public:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static void GoHome();
  void ProcessKey(Key key);
  void ToggleMusic();
  void ShowMusicState();
  void ToggleMenu();

  Ref<SceneObject> SoundOn_, SoundOff_;
  bool isHide_ = true;
  bool backKeyGoesHome_ = false;
};
