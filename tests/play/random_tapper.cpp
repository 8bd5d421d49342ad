/*
 * Touches the game at random through Player, then checks that the level can still be finished.
 * Each gesture begins by pressing finger 0 and ends with both fingers up. Slide starts from the
 * point kept in fingers_, so Press has to come first. All random choices draw from the one dice_,
 * so adding or reordering a draw changes what a seed does.
 */
#include "play/random_tapper.h"

#include <cstdlib>

#include "engine/device/screen.h"

namespace {

// Wide enough for a button that is still sliding.
constexpr float kAvoidedMargin = 40;

}  // namespace

void RandomTapper::Play(float seconds) {
  const double end = Time::real_now() + seconds;
  while (Time::real_now() < end && player_.scene() != "MainMenu") {
    DoSomething();
    player_.RunFrames(dice_.Int(1, 30));
  }
}

void RandomTapper::DoSomething() {
  enum Gesture { kDrag, kSwipe, kSecondFinger, kLeaveWhileHolding, kTap, kCountWithMoreTaps = 8 };
  Press(0);
  // The upper bound is left out: 0 to 3 each have one chance in eight, and 4 to 7 are all taps.
  switch (dice_.Int(0, kCountWithMoreTaps)) {
    case kDrag:
      Slide(0, dice_.Int(15, 45));
      break;
    case kSwipe:
      Slide(0, dice_.Int(2, 8));
      break;
    case kSecondFinger: {
      Press(1);
      const int lifted_first = dice_.Int(0, 2);
      Slide(dice_.Int(0, 2), 10);
      player_.TouchUp(lifted_first);
      Slide(1 - lifted_first, 5);
      player_.TouchUp(1 - lifted_first);
      // Both fingers are up by now, so the TouchUp after the switch is skipped.
      return;
    }
    case kLeaveWhileHolding:
      Slide(0, 5);
      StepAway();
      break;
    default:
      player_.RunFrames(dice_.Int(0, 6));
  }
  player_.TouchUp(0);
}

void RandomTapper::Press(int finger) {
  fingers_[finger] = Somewhere();
  player_.TouchDown(fingers_[finger], finger);
}

void RandomTapper::Slide(int finger, int frames) {
  const Vec2 from = std::exchange(fingers_[finger], Somewhere());
  for (int frame = 1; frame <= frames; ++frame) {
    player_.TouchMove(Lerp(from, fingers_[finger], static_cast<float>(frame) / frames), finger);
  }
}

void RandomTapper::StepAway() {
  player_.running_app().set_in_background(true);
  player_.RunSeconds(dice_.Float(0.1f, 3));
  player_.running_app().set_in_background(false);
}

Vec2 RandomTapper::Somewhere() {
  const std::vector<app::Target> targets = app::TargetsInView();
  for (;;) {
    Rect area = Rect::Between(Vec2(0), Screen::size() - 1.f);
    // Two tries in three pick a target. The third takes the whole screen, a way out of the loop
    // when only avoided targets are in view.
    if (!targets.empty() && dice_.Int(0, 3) > 0) area = targets[dice_.Int(0, static_cast<int>(targets.size()))].box;
    const Vec2 point{area.x + dice_.Float(0, area.width), area.y + dice_.Float(0, area.height)};
    if (!IsAvoided(point)) return point;
  }
}

bool RandomTapper::IsAvoided(Vec2 point) const {
  return std::ranges::any_of(app::TargetsInView(), [&](const app::Target& target) {
    // The margin is added on each side: a box of 100 by 50 is avoided as 180 by 130.
    return std::ranges::count(avoided_, target.object->name()) > 0 &&
           Rect::Around(target.box.center(), target.box.size() + 2 * kAvoidedMargin).Contains(point);
  });
}

void ExpectSurvivesTheTapper(Player& player, std::string_view level, void (*play)(Player&), const Playing& playing,
                             float seconds, std::vector<std::string> avoided) {
  player.StartAt(level, playing);
  RandomTapper(player, playing.seed, std::move(avoided)).Play(seconds);
  play(player);
  EXPECT_TRUE(player.HasPassed(level));
}

std::vector<std::uint64_t> SeedsAskedFor() {
  const char* asked = std::getenv("BRULO_TAPPER_SEEDS");
  if (!asked || !*asked) return {};
  const std::string range(asked);
  const size_t dash = range.find('-');
  const std::uint64_t first = std::stoull(range.substr(0, dash));
  // "4-6" gives 4, 5 and 6, "7" just 7, and "6-4" none; stoull throws where it finds no number.
  const std::uint64_t last = dash == std::string::npos ? first : std::stoull(range.substr(dash + 1));
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
  return seeds;
}
