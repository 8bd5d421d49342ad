/*
 * Adds the shell's component types to the catalog and queues the sound setup to run after the
 * first scene.
 */
#include "game/shell/components.h"

#include "game/shell/banner_controller_on_panel.h"
#include "game/shell/button_menu_controller.h"
#include "game/shell/level_buttons.h"
#include "game/shell/main_menu_controller.h"
#include "game/shell/menu_extras.h"
#include "game/shell/menu_scene_controller.h"
#include "game/shell/menu_way.h"
#include "game/shell/player_controller.h"
#include "game/shell/scale_animations.h"
#include "game/shell/sfx.h"
#include "game/shell/sound_music_controller.h"

void RegisterShell(Catalog& catalog) {
  catalog.Add<SFX, PlayerController, ButtonsIfnGame, BannerControllerOnPanel, ButtonAnimation, PanelAnimation>();
  catalog.Add<ButtonMenuController, MenuSceneController, MenuWay, BtnBack, MoveBanner, ButtonsInMenu>();
  catalog.Add<MainMenuController>();
  // The function's address is stored here, not called: the setup runs later, when the catalog's
  // list is worked through.
  catalog.after_first_scene.push_back(&SoundMusicController::Init);
}
