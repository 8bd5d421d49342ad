/*
 * Stores the two sides' points and raises OnScoreChange after each setter, even if the value it is
 * given is unchanged.
 */
#include "game/minigames/volleyball/game/score.h"

namespace Assets::Scripts::Game::Code {

void Score::set_FirstPlayer(int16_t points) {
  _firstPlayer = points;
  OnScoreChange(*this);
}

void Score::set_SecondPlayer(int16_t points) {
  _secondPlayer = points;
  OnScoreChange(*this);
}

std::string Score::ToString() const { return fmt::format("{} : {}", _firstPlayer, _secondPlayer); }

}  // namespace Assets::Scripts::Game::Code
