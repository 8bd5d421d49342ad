#include "game/shell/components.h"

#include "game/shell/sfx.h"
#include "game/shell/sound_music_controller.h"

void RegisterShell(Catalog& catalog) {
  catalog.Add<SFX>();
  catalog.after_first_scene.push_back(&SoundMusicController::Init);
}
