#include "game/shell/main_menu_controller.h"

#include "engine/storage/preferences.h"
#include "framework/core/analytics_manager.h"
#include "game/shell/helpers.h"
#include "game/toolkit/animator_events.h"

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
  schema.Inherit<BookMap>();
  schema.Field("ButtonAge2", &MainMenuController::ButtonAge2).Required();
  schema.Field("ButtonAge4", &MainMenuController::ButtonAge4).Required();
  schema.Field("imageAge2", &MainMenuController::imageAge2);
  schema.Field("imageAge4", &MainMenuController::imageAge4);
  schema.Field("_age2Animator", &MainMenuController::_age2Animator);
  schema.Field("_age4Animator", &MainMenuController::_age4Animator);
}

void MainMenuController::OnCreated() {
  *Instance = this;
  BookMap::OnCreated();
  currentMenuState = MenuState::none;
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(true);
  }
  OnAnimatorEvents::OnAnimationEnded += {this, &MainMenuController::OnBookOpened};
  OnAnimatorEvents::OnBookPageMiddle += {this, &MainMenuController::BookMiddlePosEvent};
}

void MainMenuController::OnDestroyed() {
  OnAnimatorEvents::OnAnimationEnded -= {this, &MainMenuController::OnBookOpened};
  OnAnimatorEvents::OnBookPageMiddle -= {this, &MainMenuController::BookMiddlePosEvent};
  if (Instance->get() == this) *Instance = nullptr;
}

// Bound once each, however often the map is enabled.
void MainMenuController::OnEnabled() {
  if (btnBack) btnBack->OnClick += {this, &MainMenuController::Back};
  ButtonAge2->OnClick += {this, &MainMenuController::OnAge2};
  ButtonAge4->OnClick += {this, &MainMenuController::OnAge4};
}

void MainMenuController::OnDisabled() {
  if (btnBack) btnBack->OnClick -= {this, &MainMenuController::Back};
  ButtonAge2->OnClick -= {this, &MainMenuController::OnAge2};
  ButtonAge4->OnClick -= {this, &MainMenuController::OnAge4};
}

void MainMenuController::OnFirstFrame() {
  InitLayers();
  HideWay();
  currentMenuState = MenuState::mainMenu;
  TurnColliders(false);
  ShowCharsInStart();
}

void MainMenuController::ShowCharsInStart() {
  if (zunaController && zunaController->animPlayer()) zunaController->animPlayer()->set_root_motion(true);
  const Ref<SceneObject> page = Helpers::Find("List_1");
  const std::pair<Ref<PlayerController>, const char*> places[] = {{zunaController, "Way_Zuna1"},
                                                                  {marvikController, "Way_Marvik1"},
                                                                  {mamaController, "Way_mama1"},
                                                                  {papaController, "Way_papa1"}};
  for (const auto& [character, place] : places) {
    if (!character) continue;
    if (page) character->object().set_parent(page);
    if (const Ref<SceneObject> spot = Helpers::Find(place); spot && spot->active()) {
      character->object().set_position(spot->position());
    }
  }
  // The girl and the father face left, the mother and the boy right.
  if (zunaController) zunaController->WalkStop(WalkDirection::left);
  if (papaController) papaController->WalkStop(WalkDirection::left);
  if (mamaController) mamaController->WalkStop(WalkDirection::right);
  if (marvikController) marvikController->WalkStop(WalkDirection::right);
}

void MainMenuController::OnAge(int control_is_hard, int game_mode, const Ref<UiButton>& /*button*/,
                               const Ref<Animator>& badge) {
  if (currentMenuState == MenuState::mainMenu) {
    Preferences::SetInt("controlIsHard", control_is_hard);
    Start("StartPressed", StartPressed());
    if (badge) badge->Play("AnButtonAgePressed");
    Zuv::AnalyticsManager::set_game_mode(game_mode);
  }
  Log::Info("controlIsHard = {}", Preferences::GetInt("controlIsHard"));
}

Steps MainMenuController::StartPressed() {
  ButtonAge2->object().set_active(false);
  ButtonAge4->object().set_active(false);
  co_await Seconds(kOpenWait);
  animBook_Menu->Play("Start_book_menu");
  currentMenuState = MenuState::map;
  DevineNextLevel(kGrowthFactor);
  co_await Seconds(kPathWait);
  Way();
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(false);
  }
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(false);
  if (btnPause) btnPause->set_active(true);
}

void MainMenuController::Back() {
  if (btnBack) btnBack->object().set_active(false);
  currentMenuState = MenuState::mainMenu;
  Stop("StartPressed");
  HideWay();
  animBook_Menu->Play("Close_book_menu 1");
  Start("CloseBook", CloseBook());
}

// The cover comes back once the book has closed, whatever the time scale.
Steps MainMenuController::CloseBook() {
  co_await RealSeconds(kCloseSeconds);
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(true);
  for (const Ref<PlayerController>& character : Family()) {
    if (character) character->object().set_active(true);
  }
  for (const Ref<SceneObject>& each :
       {Ref<SceneObject>(&ButtonAge2->object()), Ref<SceneObject>(&ButtonAge4->object()), imageAge2, imageAge4}) {
    if (each) each->set_active(true);
  }
  ShowCharsInStart();
}

void MainMenuController::BookMiddlePosEvent() {
  for (const Ref<PlayerController>& character : Family()) {
    if (character) character->object().set_active(false);
  }
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(false);
  }
}

void MainMenuController::OnBookOpened() {
  if (currentMenuState == MenuState::map) Way();
}

void MainMenuController::OnKeyS() { BookMap::OnKeyS(); }
