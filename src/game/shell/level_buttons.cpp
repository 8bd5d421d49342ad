#include "game/shell/level_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/static_params.h"

void ButtonsIfnGame::OnCreated() {
  Require<UiButton>("ButtonExit", Among::All)->OnClick +=
      [] { Zuv::SceneLoader::SwitchToScene(Zuv::Scenes::MainMenu); };
  Require<UiButton>("ButtonMenu", Among::All)->OnClick += {this, &ButtonsIfnGame::ToggleMenu};
  Require<UiButton>("ButtonSound", Among::All)->OnClick += {this, &ButtonsIfnGame::ToggleMusic};
  SoundOn_ = RequireObject("SoundOn", Among::All);
  SoundOff_ = RequireObject("SoundOff", Among::All);
  ShowMusicState();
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
  Require<Animator>("Menu")->Play(isHide_ ? "ButtonMenu" : "ButtonMenu_exit");
  isHide_ = !isHide_;
}
