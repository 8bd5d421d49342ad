/*
 * Shows and hides the hint that stops the play and points a hand at one player. Showing it lifts
 * the player, the ball and the ball's tracker to the "timer" layer and holds the ball under
 * BallHold::Hint. Hiding it puts them on fixed layers and releases that same hold, so the two
 * methods have to stay matched.
 */
#include "game/minigames/volleyball/game/tutorial.h"

#include "engine/graphics/sprite_view.h"
#include "engine/storage/preferences.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"

namespace Assets::Scripts::Game {

void C_Tuturial::Describe(Schema<C_Tuturial>& schema) {
  schema.Field("hand", &C_Tuturial::_hand).Required();
  schema.Field("handOffset", &C_Tuturial::handOffset);
}

void C_Tuturial::OverrideAllChildren(SceneObject& object, std::string_view layer) {
  object.ForEach(Among::All, [layer](SceneObject& each) {
    if (const Ref<SpriteView> sprite = each.Get<SpriteView>()) sprite->set_layer(layer);
  });
}

void C_Tuturial::f_ActiveTutor(Ref<Player> player) {
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  object().set_active(true);
  _hand->set_active(true);
  _hand->set_xy(player->object().xy() + handOffset);
  _currentP = player;
  OverrideAllChildren(player->object(), "timer");
  Ball& ball = *controller->interface().Ball;
  OverrideAllChildren(ball.object(), "timer");
  Preferences::SetInt("firstHit", 1);
  ball.Hold(BallHold::Hint, true);
  ball.tracker().SetLayer("timer");
  isGame = true;
}

void C_Tuturial::f_DeActiveTutor() {
  // Until the hint has been shown once there is no hold to release and no layer to put back.
  if (!isGame) return;
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  // The player may be gone by now, while the ball must still be released.
  if (_currentP) OverrideAllChildren(_currentP->object(), "Default");
  Ball& ball = *controller->interface().Ball;
  OverrideAllChildren(ball.object(), "Ball");
  ball.Hold(BallHold::Hint, false);
  ball.tracker().SetLayer("Default");
  object().set_active(false);
  _hand->set_active(false);
}

}  // namespace Assets::Scripts::Game
