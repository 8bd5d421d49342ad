/*
 * Gives the volleyball its pause, win and exit panels on top of the gliding Panel. The pause panel
 * stops the match and shows its score, then either hides again or sets up a new match, which it
 * hands to the menu controller's clouds and countdown. The win panel uses none of the gliding and
 * just fades a text. The exit panel only keeps its question in the current language.
 */
#include "game/minigames/volleyball/menu/panels.h"

#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/ui_control.h"
#include "framework/scenes/scene_loader.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/minigames/volleyball/kit/feature.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/minigames/volleyball/menu/scenery.h"

namespace Assets::Scripts::Game::Panels {

namespace {

using Code::Score;

// Indexes into ButtonSprites, so the scene data must list its pictures in this order.
enum { kRestartPicture, kContinuePicture };

// Chooses both the button's picture and what the button does, so the two agree. With three points
// to win, 2:1 goes on and 3:1 restarts.
bool MatchGoesOn(const Score& score) {
  return score.FirstPlayer() < Score::MaxScore && score.SecondPlayer() < Score::MaxScore;
}

}  // namespace

void PausePanel::Describe(Schema<PausePanel>& schema) {
  schema.Inherit<Panel>();
  schema.Field("ScoreText", &PausePanel::ScoreText);
  schema.Field("PlayRestartButton", &PausePanel::PlayRestartButton);
  schema.Field("ButtonSprites", &PausePanel::ButtonSprites);
  schema.Action("ShowPanel", &PausePanel::ShowPanel);
  schema.Action("ShowPanelFrom", &PausePanel::ShowPanelFromNamed);
  schema.Action("OnMenu_ButtonClick", &PausePanel::OnMenu_ButtonClick);
  schema.Action("OnPlayRestart_ButtonClick", &PausePanel::OnPlayRestart_ButtonClick);
}

void PausePanel::ShowPanel() {
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  Score& score = controller->score();
  // Text and picture are set before the base method activates the panel, so it does not appear
  // with those of the last pause.
  if (ScoreText) ScoreText->set_text(score.ToString());
  const size_t picture = MatchGoesOn(score) ? kContinuePicture : kRestartPicture;
  if (PlayRestartButton && picture < ButtonSprites.size()) PlayRestartButton->set_sprite(ButtonSprites[picture]);
  controller->GameEnable(false);
  Panel::ShowPanel();
}

// An empty sender is allowed: the panel then opens with no button to give back.
void PausePanel::ShowPanelFrom(Ref<UiControl> sender) {
  if (sender) {
    sender->set_interactable(false);
    sender_ = sender;
    OnHide += {this, &PausePanel::GiveBackSender};
  }
  ShowPanel();
}

void PausePanel::ShowPanelFromNamed(std::string sender) { ShowPanelFrom(Require<UiControl>(sender, Among::All)); }

void PausePanel::GiveBackSender() {
  if (sender_) sender_->set_interactable(true);
  sender_ = nullptr;
  // Each opening with a sender adds this handler anew, so it takes itself off after one use.
  OnHide -= {this, &PausePanel::GiveBackSender};
}

void PausePanel::OnMenu_ButtonClick() {
  All::Abstract::GameController::set_state(GameState::Menu);
  // Both values are static and outlive the scene. A new controller resets the state when created,
  // but not IsGame.
  Menu::MenuController::set_IsGame(false);
  Zuv::SceneLoader::SwitchToScene(Zuv::Scenes::MainMenu);
}

void PausePanel::OnPlayRestart_ButtonClick() {
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  if (MatchGoesOn(controller->score())) {
    HidePanel();
    return;
  }
  VolleyballController::isFirstStart() = true;
  HidePanel();
  All::Abstract::GameController::set_state(GameState::Game);
  controller->score().set_FirstPlayer(0);
  controller->score().set_SecondPlayer(0);
  if (const Ref<Menu::MenuController> menu = Menu::MenuController::Instance()) {
    // The order matters: f_Start records where the clouds stand as their start places, so they
    // must be back first, or the parted places would be recorded. The end of the parting then
    // leads to the countdown and the serve, which is why neither is started here.
    menu->clouds()->f_ReturnToStartPos();
    menu->clouds()->f_Start();
  }
  if (const Ref<SceneObject> effects = controller->effects()) {
    for (const Ref<SceneObject>& child : effects->children()) {
      if (const Ref<Particles> particles = child->Get<Particles>()) particles->Stop();
    }
  }
  Ball& ball = *controller->interface().Ball;
  ball.object().set_active(true);
  ball.shadow()->set_enabled(true);
}

}  // namespace Assets::Scripts::Game::Panels

void WinPanel::Describe(Schema<WinPanel>& schema) {
  schema.Inherit<Panel>();
  schema.Field("Text", &WinPanel::Text).Required();
}

void WinPanel::ShowPanel() {
  using Assets::Scripts::Game::VolleyballController;
  Text->set_enabled(true);
  // The last fade left the text at alpha 0, so it is made opaque before it is shown again.
  Text->set_color(Text->color().WithAlpha(1));
  Text->set_text(VolleyballController::Instance()->score().ToString());
  // The score stands for one second and fades for another, then the text is switched off, two
  // seconds in all.
  Assets::Scripts::All::Feature::Invoke(
      kShownSeconds,
      {this, [this] { tween::Fade(Text, 0, kFadeSeconds).OnComplete({this, [this] { Text->set_enabled(false); }}); }});
}

namespace Assets::Scripts::Menu {

void ExitPanel::Describe(Schema<ExitPanel>& schema) {
  schema.Inherit<Panel>();
  schema.Field("Text", &ExitPanel::Text).Required();
  schema.Action("ShowPanel", &ExitPanel::ShowPanel);
  schema.Action("HidePanel", &ExitPanel::HidePanel);
}

std::string ExitPanel::Question(All::Local local) {
  using All::Local;
  switch (local) {
    case Local::ISP:
      return "Salida?";
    case Local::PORT:
      return "Saída?";
    case Local::RUS:
      return "Выйти?";
    case Local::FRA:
      return "Sortie?";
    // Languages without a question of their own, such as GER, get the English one.
    default:
      return "Exit?";
  }
}

void ExitPanel::TextInit(All::Local local) { Text->set_text(Question(local)); }

void ExitPanel::OnCreated() {
  // The first read of the language can itself raise the change event. Reading before subscribing
  // keeps that from setting the text twice.
  TextInit(All::Localization::local());
  All::Localization::OnLocalizationChange += {this, &ExitPanel::TextInit};
}

}  // namespace Assets::Scripts::Menu
