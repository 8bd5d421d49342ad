/*
 * Runs a match from its set-up to its end. GameInitor creates the score and subscribes InitBall to
 * Player::OnBallFall, so a missed ball comes back here with the player who missed it. InitBall
 * gives the point to the other side, then either ends the match or places the ball and serves it
 * to a random dolphin. The score announces its changes through OnScoreChange, and the two display
 * components at the end of the code listen to that instead of being called by the match.
 */
#include "game/minigames/volleyball/game/volleyball_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "game/minigames/volleyball/game/tutorial.h"
#include "game/minigames/volleyball/kit/feature.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/minigames/volleyball/menu/panels.h"
#include "game/minigames/volleyball/menu/scenery.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/static_params.h"
#include "services/ads/ads_manager.h"

namespace Assets::Scripts::Game {

using Zuv::Audio::AudioControllerBase;

void Interface::Describe(Schema<Interface>& schema) {
  schema.Field("Dolphins", &Interface::Dolphins);
  schema.Field("ZunasFamily", &Interface::ZunasFamily);
  schema.Field("Ball", &Interface::Ball).Required();
  schema.Field("PauseButton", &Interface::PauseButton);
  schema.Field("PausePanel", &Interface::PausePanel).Required();
  schema.Field("WinPanel", &Interface::WinPanel).Required();
  schema.Field("UiScoreText", &Interface::UiScoreText);
  schema.Field("MainCamera", &Interface::MainCamera);
}

void VolleyballController::Describe(Schema<VolleyballController>& schema) {
  schema.Inherit<GameController>();
  schema.Field("krab", &VolleyballController::_krab);
  schema.Field("effects", &VolleyballController::_effects);
  schema.Field("tutor", &VolleyballController::_tutor);
  schema.Field("isFirsHit", &VolleyballController::isFirsHit);
}

Interface& VolleyballController::interface() {
  // Looked up on the first use and kept, so callers need not care whether the set-up has already
  // run.
  if (!_interface) _interface = interface_->Get<Interface>();
  return *_interface;
}

void VolleyballController::OnCreated() { GameController::OnCreated(); }

// The sea is heard from the first frame: a game that opens right in this scene has its sounds only from then.
void VolleyballController::OnFirstFrame() {
  AudioControllerBase::Play("sealoop").Loop(true).Play();
  GameController::OnFirstFrame();
}

void VolleyballController::SelectebleInit() { _selecteble = std::make_unique<All::SelectSelecteble<Player>>(); }

void VolleyballController::GameInitor() {
  // Clears the stored mark that the hint sets to 1 when it shows.
  Preferences::SetInt("firstHit", 0);
  isFirstStart() = true;
  *instance_ = this;
  // This replaces the score made with the controller, and handlers attached to the old one are
  // lost with it. Anything that listens to OnScoreChange must therefore subscribe after this step.
  score_ = std::make_unique<Code::Score>();
  // The event belongs to the Player class and not to one player, so it outlives this controller
  // and OnDestroyed has to unsubscribe.
  Player::OnBallFall += {this, &VolleyballController::InitBall};
  interface().PausePanel->OnOpen += {this, &VolleyballController::PanelOpened};
  interface().PausePanel->OnHide += {this, &VolleyballController::PanelHidden};
}

void VolleyballController::OnDestroyed() {
  // Another controller may have registered itself in the meantime, and its entry must stay.
  if (*instance_ == this) *instance_ = nullptr;
  Player::OnBallFall -= {this, &VolleyballController::InitBall};
}

void VolleyballController::PanelOpened() {
  if (const Ref<Menu::MenuController> menu = Menu::MenuController::Instance()) menu->text()->set_paused(true);
}

void VolleyballController::PanelHidden() {
  // Closing the pause panel is what lets the ball fly on; the opening handler above only pauses
  // the menu's text.
  GameEnable(true);
  if (const Ref<Menu::MenuController> menu = Menu::MenuController::Instance()) menu->text()->set_paused(false);
}

void VolleyballController::GameStart() {
  for (const Ref<DolphinsFamilyMember>& dolphin : interface().Dolphins) dolphin->State = PlayerState::Active;
}

void VolleyballController::OnFrame() {
  _selecteble->Select();
  if (Input::KeyHeld(Key::Escape) && state() == GameState::Game) StaticParams::MoveOn(Zuv::Scenes::MainMenu);
}

void VolleyballController::GameEnable(bool enable) {
  Ball& ball = *interface().Ball;
  enable ? ball.Restore() : ball.Pause();
}

// The order matters here: the rally's state is cleared, the point is counted, and the win is
// checked before a new serve. At 1 : 2, a miss by the family makes it 1 : 3, so IsWin holds, Win
// runs and no ball is served.
void VolleyballController::InitBall(Ref<Player> sender) {
  DolphinsFamilyMember::Probability() = kServeChance;
  // Nobody has caught the ball in the new rally yet.
  _whoSubmit() = nullptr;
  if (sender) {
    Code::Score& points = score();
    if (sender->IsFamily()) {
      points.set_SecondPlayer(static_cast<int16_t>(points.SecondPlayer() + 1));
    } else {
      points.set_FirstPlayer(static_cast<int16_t>(points.FirstPlayer() + 1));
    }
    if (_krab) _krab->f_KrabGol();
  }
  if (score().IsWin()) {
    Win();
    return;
  }
  Ball& ball = *interface().Ball;
  // The exchange reads the flag and clears it in one step, so just the first serve of a match
  // starts from height 7 and the later ones from 0.
  ball.set_Position(std::exchange(isFirstStart(), false) ? kFirstServe : kServe);
  ball.object().set_local_scale(1);
  // The action is bound to this controller, so it does nothing if the controller is gone when it
  // is due.
  All::Feature::Invoke(0, {this, [this] { Serve(); }});
}

void VolleyballController::Serve() {
  // Empty references are left out before the draw, so that chance cannot pick one while real
  // dolphins are there. With no dolphins at all, Some gives an empty reference and the ball is not
  // sent.
  std::vector<Ref<DolphinsFamilyMember>> dolphins;
  for (const Ref<DolphinsFamilyMember>& each : interface().Dolphins) {
    if (each) dolphins.push_back(each);
  }
  if (const Ref<DolphinsFamilyMember> receiver = All::Feature::Some(dolphins)) {
    interface().Ball->Flight(Ref<Player>(receiver), {});
  }
}

void VolleyballController::PlayEffects() {
  if (!_effects) return;
  for (const Ref<SceneObject>& child : _effects->children()) {
    if (const Ref<Particles> particles = child->Get<Particles>()) {
      // The child is switched on before its particles are told to play, as it may be inactive in
      // the scene until then.
      child->set_active(true);
      particles->Play();
      Log::Info("Level Win");
    }
  }
}

void VolleyballController::HideBall() {
  Ball& ball = *interface().Ball;
  ball.object().set_active(false);
  ball.shadow()->set_enabled(false);
}

void VolleyballController::Win() {
  // The effects are for the family's win alone; the rest of the ending is the same for both sides.
  if (score().FirstPlayer() > score().SecondPlayer()) PlayEffects();
  HideBall();
  interface().WinPanel->ShowPanel();
  SoundEffectsController::Play_By_Name("count");
  Zuv::AdsManager::HideSmallBanner();
  Log::Info("Game Over");
}

// The side that won cheers until the photo.
void VolleyballController::Celebrate() {
  // An equal score counts as not won by the family, so the dolphins would cheer.
  const bool family_won = score().FirstPlayer() > score().SecondPlayer();
  for (const Ref<ZunasFamilyMember>& member : interface().ZunasFamily) {
    if (member) member->skeleton()->SetClip(0, family_won ? "Happy" : "Sad", family_won);
  }
  for (const Ref<DolphinsFamilyMember>& dolphin : interface().Dolphins) {
    if (dolphin && !family_won) dolphin->animator()->Play("прыжок");
  }
}

// Ends the match without the win panel. Unlike Win, it plays the effects whichever side is ahead,
// and Celebrate sets the players' animations.
void VolleyballController::DoGameOVER() {
  Celebrate();
  PlayEffects();
  HideBall();
  SoundEffectsController::Play_By_Name("count");
  Log::Info("DoGameOVER");
}

namespace Ui {

void Ui::Describe(Schema<Ui>& schema) { schema.Field("DolphinSkisl", &Ui::DolphinSkisl); }

void Ui::OnFirstFrame() {
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  if (!controller) return;
  // The event fires only on a change, so the score that already stands has to be written once by
  // hand.
  Show(controller->score());
  controller->score().OnScoreChange += {this, &Ui::Show};
  if (DolphinSkisl) DolphinSkisl->set_active(false);
}

void Ui::Show(Code::Score& score) {
  if (const Ref<WorldText> text = VolleyballController::Instance()->interface().UiScoreText)
    text->set_text(score.ToString());
}

}  // namespace Ui

}  // namespace Assets::Scripts::Game

using Assets::Scripts::Game::Code::Score;

void VolleyBallScoreController::OnFirstFrame() {
  VolleyballController = FindComponent<Assets::Scripts::Game::VolleyballController>();
  if (!VolleyballController) return;
  VolleyballController->score().OnScoreChange += {this, &VolleyBallScoreController::Changed};
  // The scene objects are numbered from 1 and the lists from 0, so "BallBrulo (1)" lands at index
  // 0 and lights up for the first point.
  for (int i = 1; i <= Score::MaxScore; ++i) {
    list_BruloBalls.push_back(Require<SpriteView>(fmt::format("BallBrulo ({})", i)));
    list_DolphinBalls.push_back(Require<SpriteView>(fmt::format("BallDolphin ({})", i)));
  }
  for (const auto* list : {&list_BruloBalls, &list_DolphinBalls}) {
    for (const Ref<SpriteView>& ball : *list) ball->set_alpha(kDim);
  }
}

void VolleyBallScoreController::OnDisabled() {
  // Takes back the subscription made in the first frame, so that the score does not call a
  // disabled component.
  if (VolleyballController) VolleyballController->score().OnScoreChange -= {this, &VolleyBallScoreController::Changed};
}

void VolleyBallScoreController::Changed(Score& score) {
  Zuv::Audio::AudioControllerBase::Play("whistling").Play();
  Log::Info("{}   {}", score.FirstPlayer(), score.SecondPlayer());
  // Lights the balls again from the start on each change, so no earlier count is needed. At 2 : 1
  // these are indices 0 and 1 here and index 0 below. The cap at MaxScore keeps the index inside
  // the list.
  for (int i = 0; i < std::min<int>(score.FirstPlayer(), Score::MaxScore); ++i) list_BruloBalls[i]->set_alpha(1);
  for (int i = 0; i < std::min<int>(score.SecondPlayer(), Score::MaxScore); ++i) list_DolphinBalls[i]->set_alpha(1);
}
