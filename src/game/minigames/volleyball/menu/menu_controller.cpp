/*
 * Runs the volleyball scene from its first frame to its closing photo. SceneValleyController
 * presses play for the player, and from there each stage starts the next by a completion event:
 * camera move, clouds, countdown, first serve. GameStart links the last three, so it must have run
 * before the clouds finish parting. Meanwhile SceneValleyController watches the score every frame
 * and closes the level once. The running match is shared through static slots, which the panels
 * read and reset too.
 */
#include "game/minigames/volleyball/menu/menu_controller.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "framework/core/const_settings.h"
#include "framework/core/zuv_settings.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/minigames/volleyball/kit/buttons.h"
#include "game/minigames/volleyball/menu/panels.h"
#include "game/minigames/volleyball/menu/scenery.h"
#include "game/shell/static_params.h"

namespace Assets::Scripts::Menu {

using Game::VolleyballController;

void InterfaceMenu::Describe(Schema<InterfaceMenu>& schema) {
  schema.Field("Buttons", &InterfaceMenu::Buttons);
  schema.Field("ExitPanel", &InterfaceMenu::ExitPanel).Required();
}

void MenuController::Describe(Schema<MenuController>& schema) {
  schema.Inherit<GameController>();
  schema.Field("Interface", &MenuController::Interface).Required();
  schema.Field("clouds", &MenuController::_clouds).Required();
  schema.Field("text", &MenuController::_text).Required();
  schema.Field("URL", &MenuController::URL);
  schema.Field("otherApp", &MenuController::otherApp);
  schema.Action("PlayButton_Click5", &MenuController::PlayButton_Click5);
  schema.Action("PlayButton_Click2", &MenuController::PlayButton_Click2);
  schema.Action("ExitButton_Click", &MenuController::ExitButton_Click);
  schema.Action("f_Site", &MenuController::f_Site);
  schema.Action("SiteButton_Click", &MenuController::SiteButton_Click);
  schema.Action("f_Rate", &MenuController::f_Rate);
  schema.Action("RateButton_Click", &MenuController::RateButton_Click);
  schema.Action("f_Exit", &MenuController::f_Exit);
}

// While the exit panel stands open the menu's buttons do not react. They come back when its OnHide
// is raised, after it has glided away.
void MenuController::GameInitor() {
  Interface->ExitPanel->OnOpen += {this, [this] { EnabledButtons(false); }};
  Interface->ExitPanel->OnHide += {this, [this] { EnabledButtons(true); }};
}

void MenuController::GameStart() {
  *instance_ = this;
  _clouds->OnComplete += {this, &MenuController::CountDown};
  _text->OnComplete += {this, &MenuController::FirstServe};
}

void MenuController::CountDown() { _text->f_Start(kCountdownSeconds); }

void MenuController::FirstServe() {
  if (const Ref<VolleyballController> match = VolleyballController::Instance()) match->InitBall(nullptr);
}

// Records the difficulty and marks the match as running in both places, the controller's state and
// IsGame. Panels pick their open place by IsGame, so it is set before one can be shown in the
// match.
void MenuController::Begin(bool easy) {
  *easy_ = easy;
  set_state(GameState::Game);
  set_IsGame(true);
  Game::DolphinsFamilyMember::Probability() = kFirstServeChance;
}

void MenuController::PlayButton_Click5() {
  Begin(false);
  const Ref<Camera> camera = Camera::main();
  // With no camera to move, the next stage is called directly, since no tween would ever report
  // its end.
  if (!camera) return CameraArrived();
  // Size times aspect is the half width in view. At an aspect of 4:3 the court needs 7.9 / 1.333 =
  // 5.93, so a size of 5 grows to that; at 16:9 it needs 4.44 and 5 stays.
  camera->set_size(std::max(camera->size(), kCourtHalfWidth / camera->aspect()));
  const Ref<SceneObject> lens = &camera->object();
  // The camera keeps its own z, so only its place over the court changes.
  tween::Move(lens, Vec3(kCourtView, lens->position().z), kCameraSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &MenuController::CameraArrived});
}

void MenuController::CameraArrived() {
  // When the flag is down the chain ends here: no clouds, and so no countdown or serve from this
  // controller.
  if (VolleyballController::isFirstStart()) _clouds->f_Start();
}

void MenuController::PlayButton_Click2() { Begin(true); }

void MenuController::EnabledButtons(bool enabled) {
  for (const Ref<All::Buttons::Button>& button : Interface->Buttons) {
    if (!button) continue;
    // Just the collider is switched, so the button stays in view. Empty entries and buttons
    // without a collider are passed over.
    if (const Ref<BoxCollider> collider = button->Get<BoxCollider>()) collider->set_enabled(enabled);
  }
}

void MenuController::ExitButton_Click() { Interface->ExitPanel->ShowPanel(); }

void MenuController::f_Site() {
  if (!URL.empty()) Device::OpenLink(URL);
}

void MenuController::SiteButton_Click() {
  const std::string link = Zuv::ConstSettings::GetPublisherURL(Zuv::ZuvSettings::settings().publisher_name);
  if (!link.empty()) Device::OpenLink(link);
}

void MenuController::f_Rate() {
  // Shorter is no store id, and the store link would log it as an error.
  if (otherApp.size() < 2) return;
  if (const std::string link = Zuv::ConstSettings::GetMarketURL(otherApp); !link.empty()) Device::OpenLink(link);
}

}  // namespace Assets::Scripts::Menu

void SceneValleyController::OnFirstFrame() {
  // The reference is used unchecked, so a MenuController has to be found here.
  menuController = Get<Assets::Scripts::Menu::MenuController>();
  menuController->PlayButton_Click5();
}

void SceneValleyController::OnFrame() {
  using Assets::Scripts::Game::Code::Score;
  const Ref<Assets::Scripts::Game::VolleyballController> match =
      Assets::Scripts::Game::VolleyballController::Instance();
  if (!match) return;
  Score& score = match->score();
  if (Input::KeyWentDown(Key::F)) score.AddQuietlyToFirstPlayer();
  // The score stays at its maximum after the match, so the flag keeps later frames from ending it
  // again.
  if (gameoverReached || (score.FirstPlayer() < Score::MaxScore && score.SecondPlayer() < Score::MaxScore)) return;
  Log::Info("{}", Score::MaxScore);
  gameoverReached = true;
  match->DoGameOVER();
  Start(Closing());
}

Steps SceneValleyController::Closing() {
  if (const Ref<SceneObject> pause = FindObject("PausePanel")) pause->set_active(false);
  co_await Seconds(kClosingSeconds);
  if (const Ref<SceneObject> bar = FindObject("PanelInGame")) bar->set_active(false);
  using Assets::Scripts::Game::VolleyballController;
  // The match is looked up again because it may have gone during the wait.
  if (const Ref<VolleyballController> match = VolleyballController::Instance())
    match->interface().PausePanel->HidePanel();
  co_await StaticParams::Photo("Scene11ValleyBall", "Scene12");
}
