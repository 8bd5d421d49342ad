#pragma once

#include <cstdint>
#include <string>

#include "engine/prelude.h"

namespace Assets::Scripts::Game::Code {

// The points of the match: the family's first, then the dolphins'. Each change is announced.
class Score {
 public:
  enum class Parameters { Single, Multiple };

  static constexpr int16_t MaxScore = 3;

  int16_t FirstPlayer() const { return _firstPlayer; }
  void set_FirstPlayer(int16_t points);
  int16_t SecondPlayer() const { return _secondPlayer; }
  void set_SecondPlayer(int16_t points);
  // Without announcing it.
  void AddQuietlyToFirstPlayer() { ++_firstPlayer; }

  bool IsWin() const { return _firstPlayer >= MaxScore || _secondPlayer >= MaxScore; }
  // "1 : 2".
  std::string ToString() const;
  std::string ToString(Parameters /*parameters*/) const { return ToString(); }

  Event<Score&> OnScoreChange;

 private:
  int16_t _firstPlayer = 0, _secondPlayer = 0;
};

}  // namespace Assets::Scripts::Game::Code
