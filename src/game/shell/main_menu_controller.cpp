/*
 * Runs the menu whose book starts closed, from the choice of an age to the open map and back.
 * Either age button goes through OnAge, which stores the control mode, starts the StartPressed
 * routine and hands the game mode to analytics; StartPressed then opens the book in timed steps.
 * Back cancels that routine and runs CloseBook, which restores the cover. currentMenuState_ ties
 * the two directions together: the age buttons act only in mainMenu, which holds until the book
 * begins to open.
 */
#include "game/shell/main_menu_controller.h"

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_button.h"
#include "framework/core/analytics_manager.h"
#include "game/shell/helpers.h"
#include "game/shell/player_controller.h"
#include "game/shell/progress.h"

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
  schema.Inherit<BookMap>();
  schema.Field("ButtonAge2", &MainMenuController::ButtonAge2).Required();
  schema.Field("ButtonAge4", &MainMenuController::ButtonAge4).Required();
  // Unlike the buttons above, these four may be left empty, so they are tested before each use.
  schema.Field("imageAge2", &MainMenuController::imageAge2);
  schema.Field("imageAge4", &MainMenuController::imageAge4);
  schema.Field("_age2Animator", &MainMenuController::_age2Animator);
  schema.Field("_age4Animator", &MainMenuController::_age4Animator);
}

// The level states wait for the book to open.
void MainMenuController::OnCreated() {
  *Instance = Ref<MainMenuController>(this);
  // The instance is registered before the base sets itself up, so code that runs from there
  // already finds it.
  BookMap::OnCreated();
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(true);
  }
}

void MainMenuController::OnDestroyed() {
  // Another controller may have registered itself before this one goes, so the slot is emptied
  // only while it still points here.
  if (Instance->get() == this) *Instance = nullptr;
  BookMap::OnDestroyed();
}

// Bound once each, however often the map is enabled.
void MainMenuController::OnEnabled() {
  BookMap::OnEnabled();
  ButtonAge2->OnClick += {this, &MainMenuController::OnAge2};
  ButtonAge4->OnClick += {this, &MainMenuController::OnAge4};
}

void MainMenuController::OnDisabled() {
  BookMap::OnDisabled();
  ButtonAge2->OnClick -= {this, &MainMenuController::OnAge2};
  ButtonAge4->OnClick -= {this, &MainMenuController::OnAge4};
}

void MainMenuController::OnFirstFrame() {
  ShowFare();
  InitLayers();
  HideWay();
  // OnAge looks for this state, so the age buttons count from here on.
  currentMenuState_ = MenuState::mainMenu;
  TurnColliders(false);
  ShowCharsInStart();
}

// Puts the family back on the first page, standing still. CloseBook uses it too, because WalkStop
// ends a walk that is still under way as well as setting the direction.
void MainMenuController::ShowCharsInStart() {
  if (const Ref<Animator> girl = zunaController->animPlayer()) girl->set_root_motion(true);
  const Ref<SceneObject> page = Helpers::Find("List_1");
  const std::pair<Ref<PlayerController>, const char*> places[] = {{zunaController, "Way_Zuna1"},
                                                                  {marvikController, "Way_Marvik1"},
                                                                  {mamaController, "Way_mama1"},
                                                                  {papaController, "Way_papa1"}};
  for (const auto& [character, place] : places) {
    if (page) character->object().set_parent(page);
    // A character whose spot is missing or inactive keeps the position it has.
    if (const Ref<SceneObject> spot = Helpers::Find(place); spot && spot->active()) {
      character->object().set_position(spot->position());
    }
  }
  // The girl and the father face left, the mother and the boy right.
  zunaController->WalkStop(WalkDirection::left);
  papaController->WalkStop(WalkDirection::left);
  mamaController->WalkStop(WalkDirection::right);
  marvikController->WalkStop(WalkDirection::right);
}

// ButtonAge4, for example, arrives as taps = false and game_mode = 5: controlIsHard becomes 0 and
// analytics gets 5. Once the state is map, a further tap changes nothing.
void MainMenuController::OnAge(bool taps, int game_mode, const Ref<Animator>& badge) {
  if (currentMenuState_ == MenuState::mainMenu) {
    Progress::SetTapControl(taps);
    Start("StartPressed", StartPressed());
    if (badge) badge->Play("AnButtonAgePressed");
    Zuv::AnalyticsManager::set_game_mode(game_mode);
  }
  // This stands outside the test, so an ignored tap is logged too, with the value stored earlier.
  Log::Info("controlIsHard = {}", Preferences::GetInt("controlIsHard"));
}

// The book starts to open 0.5 seconds after the tap and the paths follow 0.7 seconds later, 1.2 in
// all. The buttons go first, so that the cover can't be tapped during the waits.
Steps MainMenuController::StartPressed() {
  ButtonAge2->object().set_active(false);
  ButtonAge4->object().set_active(false);
  co_await Seconds(kOpenWait);
  animBook_Menu->Play("Start_book_menu");
  currentMenuState_ = MenuState::map;
  DevineNextLevel(kGrowthFactor);
  co_await Seconds(kPathWait);
  Way();
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(false);
  }
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(false);
  ShowPauseButton();
}

void MainMenuController::Back() {
  btnBack->object().set_active(false);
  currentMenuState_ = MenuState::mainMenu;
  // A routine still in its second wait would otherwise go on to draw the paths and show the pause
  // button over a closing book.
  Stop("StartPressed");
  HideWay();
  animBook_Menu->Play("Close_book_menu 1");
  Start("CloseBook", CloseBook());
}

// The cover comes back once the book has closed, whatever the time scale.
Steps MainMenuController::CloseBook() {
  co_await RealSeconds(kCloseSeconds);
  if (SettingsOverflowHolder) SettingsOverflowHolder->set_active(true);
  for (const Ref<PlayerController>& character : family()) character->object().set_active(true);
  for (const Ref<SceneObject>& each :
       {Ref<SceneObject>(&ButtonAge2->object()), Ref<SceneObject>(&ButtonAge4->object()), imageAge2, imageAge4}) {
    if (each) each->set_active(true);
  }
  ShowCharsInStart();
}

void MainMenuController::BookMiddlePosEvent() {
  BookMap::BookMiddlePosEvent();
  for (const Ref<Animator>& badge : {_age2Animator, _age4Animator}) {
    if (badge) badge->object().set_active(false);
  }
}
