#pragma once

#include "play/player.h"

// A toddler: taps, drags and swipes at anything, adds a second finger, and sends the app to the background.
// The same seed gives the same touches.
class RandomTapper {
 public:
  // It keeps off the targets named in `avoided`: those that leave the level.
  RandomTapper(Player& player, std::uint64_t seed, std::vector<std::string> avoided = {"ButtonExit"})
      : player_(player), dice_(seed), avoided_(std::move(avoided)) {}

  // For that long, or until the map opens. It leaves no finger down.
  void Play(float seconds);

 private:
  void DoSomething();
  void Press(int finger);
  void Slide(int finger, int frames);
  void StepAway();
  // More often than not, on something that can be touched.
  Vec2 Somewhere();
  bool IsAvoided(Vec2 point) const;

  Player& player_;
  Dice dice_;
  std::vector<std::string> avoided_;
  std::array<Vec2, 2> fingers_{};
};

// The seeds that BRULO_TAPPER_SEEDS asks for, "first-last" or one seed; none when it is not set.
std::vector<std::uint64_t> SeedsAskedFor();

// The level logs no error under the tapper, and `play` (one of levels.h) can then finish it. The seed is `playing`'s.
void ExpectSurvivesTheTapper(Player& player, std::string_view level, void (*play)(Player&), const Playing& playing,
                             float seconds = 60, std::vector<std::string> avoided = {"ButtonExit"});
