/*
 * Adds the volleyball game's component types to the engine's catalog in one call: buttons and
 * border, the ball and both teams, the match controllers and panels, the menu with its scenery,
 * and the lottery. A new component class has to go into one of these lists for this call to
 * register it.
 */
#include "game/minigames/volleyball/components.h"

#include "game/minigames/volleyball/game/skills.h"
#include "game/minigames/volleyball/game/tutorial.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/minigames/volleyball/kit/border.h"
#include "game/minigames/volleyball/kit/buttons.h"
#include "game/minigames/volleyball/kit/feature.h"
#include "game/minigames/volleyball/menu/lottery.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/minigames/volleyball/menu/panels.h"
#include "game/minigames/volleyball/menu/scenery.h"

void RegisterVolleyball(engine::Catalog& catalog) {
  using namespace Assets::Scripts;
  catalog.Add<All::Buttons::Button, All::Buttons::ScaleButton, All::Buttons::SpriteButton, All::Border,
              All::Feature::AA>();
  catalog.Add<Game::Ball, Game::ZunasFamilyMember, Game::DolphinsFamilyMember, Game::Ui::UiSkillButton>();
  catalog.Add<Game::VolleyballController, Game::Interface, Game::Ui::Ui, VolleyBallScoreController, Game::C_Tuturial>();
  // The framework has a pause panel of its own.
  catalog.AddAs<Game::Panels::PausePanel>("Panels.PausePanel");
  catalog.Add<Menu::MenuController, Menu::InterfaceMenu, SceneValleyController, WinPanel, Menu::ExitPanel>();
  catalog.Add<C_CloudEffect, C_TextEffect, C_Krab, C_Boat, C_WaveActivator>();
  // This name and the next carry their namespace, since another Interface, the one in Game, is
  // already added above.
  catalog.AddAs<G0Lottery::Help>("G0Lottery.Help");
  catalog.AddAs<G0Lottery::Interface>("G0Lottery.Interface");
}
