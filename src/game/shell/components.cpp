#include "game/shell/components.h"

#include "game/shell/banner_controller_on_panel.h"
#include "game/shell/level_buttons.h"
#include "game/shell/main_menu_controller.h"
#include "game/shell/player_controller.h"
#include "game/shell/scale_animations.h"
#include "game/shell/sfx.h"
#include "game/shell/sound_music_controller.h"

void RegisterShell(Catalog& catalog) {
  catalog.Add<SFX, PlayerController, ButtonsIfnGame, BannerControllerOnPanel, ButtonAnimation, PanelAnimation>();
  catalog.Add<MenuWay, MainMenuController>();
  catalog.after_first_scene.push_back(&SoundMusicController::Init);
}
