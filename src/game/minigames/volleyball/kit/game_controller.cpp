#include "game/minigames/volleyball/kit/game_controller.h"

namespace Assets::Scripts::All::Abstract {

void GameController::Describe(Schema<GameController>& schema) {
  schema.Field("interface", &GameController::interface_);
}

void GameController::OnCreated() {
  set_state(GameState::Menu);
  ButtonInitor();
  SelectebleInit();
  GameInitor();
}

void GameController::OnFirstFrame() {
  // What GameStart throws ends this call, so the plug-ins are not started after a failed start.
  GameStart();
  try {
    PlaginInitor();
  } catch (const std::exception& error) {
    Log::Error("GameController PlaginInitor Exception {}", error.what());
  }
}

}  // namespace Assets::Scripts::All::Abstract
