/*
 * Wires a level's bar by looking its buttons up by name, then handles home, music and the sliding
 * menu. The music state lives in StaticParams and the two icons only mirror it, so they are
 * redrawn after each toggle.
 */
#include "game/shell/level_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"
#include "framework/ui/key_listener.h"
#include "framework/ui/pause_panel.h"
#include "game/shell/static_params.h"

void ButtonsIfnGame::OnCreated() {
  Require<UiButton>("ButtonExit", Among::All)->OnClick += &ButtonsIfnGame::GoHome;
  Require<UiButton>("ButtonMenu", Among::All)->OnClick += {this, &ButtonsIfnGame::ToggleMenu};
  Require<UiButton>("ButtonSound", Among::All)->OnClick += {this, &ButtonsIfnGame::ToggleMusic};
  SoundOn_ = RequireObject("SoundOn", Among::All);
  SoundOff_ = RequireObject("SoundOff", Among::All);
  // Needs both icons found above, and makes them match the setting before the first tap.
  ShowMusicState();
}

void ButtonsIfnGame::OnEnabled() {
  backKeyGoesHome_ = !FindComponent<Zuv::PausePanel>(Among::All);
  if (backKeyGoesHome_) Zuv::KeyListener::AddKey(Key::Escape, {this, &ButtonsIfnGame::ProcessKey});
}

void ButtonsIfnGame::OnDisabled() {
  // Uses the answer remembered from OnEnabled instead of searching again, so the removal matches
  // what was added even if a pause panel has come or gone since.
  if (backKeyGoesHome_) Zuv::KeyListener::OnKeyPressed -= {this, &ButtonsIfnGame::ProcessKey};
}

void ButtonsIfnGame::GoHome() {
  // In the moment that the level moves on to its next scene a home tap waits for the next scene's own button.
  StaticParams::MoveOn(Zuv::Scenes::MainMenu);
}

void ButtonsIfnGame::ProcessKey(Key key) {
  if (key == Key::Escape) GoHome();
}

void ButtonsIfnGame::ToggleMusic() {
  StaticParams::set_isMusic(!StaticParams::isMusic());
  ShowMusicState();
}

void ButtonsIfnGame::ShowMusicState() {
  SoundOn_->set_active(StaticParams::isMusic());
  SoundOff_->set_active(!StaticParams::isMusic());
}

void ButtonsIfnGame::ToggleMenu() {
  // isHide_ starts true, so the first tap plays "ButtonMenu" to slide the bar out and the second
  // plays "ButtonMenu_exit".
  Require<Animator>("Menu")->Play(isHide_ ? "ButtonMenu" : "ButtonMenu_exit");
  isHide_ = !isHide_;
}
