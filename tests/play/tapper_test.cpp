#include "play/levels.h"
#include "play/random_tapper.h"

// Every level under the random tapper for many seeds, in both controls: no error or exception is logged, and the
// level can still be played to its end. A few seeds run always, with every seed that once found a fault; set
// BRULO_TAPPER_SEEDS to a range such as "1-100" to sweep more.

namespace {

struct TappedLevel {
  // Where the tapper starts.
  std::string_view scene;
  // What is passed at the end.
  std::string_view level;
  void (*play)(Player&);
  std::vector<std::string> avoided = {"ButtonExit"};
  // Seeds that once found a fault here, kept so that it stays mended.
  std::vector<std::uint64_t> faulty = {};
};

const std::vector<TappedLevel> kTappedLevels{
    {"Scene1", "Scene1", PlayArrival},
    {"Scene2", "Scene2", PlayTaxiFare},
    {"Scene3", "Scene3", PlayLobby},
    {"Scene3Lift", "Scene3", PlayLift},
    {"Scene5", "Scene5", PlayCorridor},
    {"Scene8", "Scene8", PlayBuffet},
    {"Scene9", "Scene9", PlayContest},
    {"Scene11", "Scene11", PlaySandCastle},
    {"Scene11ValleyBall", "Scene11ValleyBall", PlayVolleyball, {"ButtonExit", "PauseHome", "ExitYes"}},
    // A trip that loses every star ends early, so the tapper may see it through to the arrival and the map.
    {"CarTripTitle",
     "Scene1",
     [](Player& player) {
       if (player.scene() == "CarTripTitle" || player.scene() == "Scene1_game_car") PlayCarTrip(player);
       PlayArrival(player);
     },
     {"quit", "ButtonExit"}},
};

constexpr std::uint64_t kAlwaysTried[] = {4, 5};
constexpr float kTappingSeconds = 60;

struct Tapping {
  const TappedLevel* level;
  Control control;
  std::uint64_t seed;
  friend std::ostream& operator<<(std::ostream& out, const Tapping& tapping) {
    return out << fmt::format("{} {} {}", tapping.level->scene, EnumName(tapping.control), tapping.seed);
  }
};

std::vector<Tapping> Tappings() {
  const std::vector<std::uint64_t> asked = SeedsAskedFor();
  std::vector<Tapping> all;
  for (const TappedLevel& level : kTappedLevels) {
    std::vector<std::uint64_t> seeds = asked;
    if (seeds.empty()) {
      seeds.assign(std::begin(kAlwaysTried), std::end(kAlwaysTried));
      seeds.insert(seeds.end(), level.faulty.begin(), level.faulty.end());
    }
    for (const Control control : {Control::Drags, Control::Taps}) {
      for (const std::uint64_t seed : seeds) all.push_back({&level, control, seed});
    }
  }
  return all;
}

class TapperTest : public Player, public testing::WithParamInterface<Tapping> {};

INSTANTIATE_TEST_SUITE_P(, TapperTest, testing::ValuesIn(Tappings()), [](const auto& info) {
  const Tapping& tapping = info.param;
  return fmt::format("{}_{}_{}", tapping.level->scene, EnumName(tapping.control), tapping.seed);
});

TEST_P(TapperTest, LeavesTheLevelWholeAndFinishable) {
  const Tapping& tapping = GetParam();
  const TappedLevel& level = *tapping.level;
  StartAt(level.scene, {.control = tapping.control, .seed = tapping.seed});
  RandomTapper(*this, tapping.seed, level.avoided).Play(kTappingSeconds);
  level.play(*this);
  EXPECT_TRUE(HasPassed(level.level));
}

}  // namespace
