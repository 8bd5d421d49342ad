// The whole game, from a fresh start to the family's last photo, by touch alone.
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

// Each level of the book with the one who plays it.
const std::array<void (*)(Player&), kLevels.size()> kPlays{PlayArrival,    PlayTaxiFare, PlayLobby,   PlayCorridor,
                                                           PlayDressUp,    PlayBuffet,   PlayContest, PlaySandCastle,
                                                           PlayVolleyball, PlayIceCream};

// The younger child's control in Russian on the squarest screen, and the older child's in English on the widest.
const std::vector<Playing> kRoads{{Control::Taps, "ru_RU", 1024, 768, 7}, {Control::Drags, "en_US", 1560, 720, 8}};

// From a fresh start through the age choice, each level opened from the map by its photo and then handed to `visit`,
// to the final effect and the age choice again.
void PlayTheWholeGame(Player& player, const Playing& playing, const std::function<void(std::size_t)>& visit) {
  player.StartFresh(playing);
  player.StartGame();
  player.WaitForScene("ButtonMenu");
  player.TapWhenReady(playing.control == Control::Taps ? "Younger" : "Older");
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    player.WaitForScene("MainMenu");
    player.TapWhenReady(fmt::format("Scene_{}", kLevels[i].substr(5)));  // The photo of "Scene5" is "Scene_5".
    player.WaitFor(kLevels[i], [&] { return player.scene() != "MainMenu"; });
    visit(i);
    EXPECT_TRUE(player.HasPassed(kLevels[i])) << kLevels[i];
  }
  // The map flies the last photo in, and the final effect leads back to the age choice.
  player.WaitForScene("ButtonMenu", 120);
  EXPECT_EQ(Preferences::GetInt("GameFullyCompleted"), 1);
}

class WholeGame : public Player, public testing::WithParamInterface<Playing> {};

TEST_P(WholeGame, IsPlayedByTouchFromAFreshStartToTheFinalPhoto) {
  PlayTheWholeGame(*this, GetParam(), [this](std::size_t i) { kPlays[i](*this); });
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::ValuesIn(kRoads));

// Both roads with their own seeds, or with each seed that BRULO_TAPPER_SEEDS asks for.
std::vector<Playing> TappedRoads() {
  const std::vector<std::uint64_t> asked = SeedsAskedFor();
  if (asked.empty()) return kRoads;
  std::vector<Playing> roads;
  for (const Playing& road : kRoads) {
    for (const std::uint64_t seed : asked) {
      roads.push_back(road);
      roads.back().seed = seed;
    }
  }
  return roads;
}

class TappedWholeGame : public Player, public testing::WithParamInterface<Playing> {};

// A toddler has a go at every level first, and a child who knows the way then finishes what is left of it.
TEST_P(TappedWholeGame, SurvivesATapperAtEveryLevelAndIsStillFinished) {
  constexpr float kTappingSeconds = 20;
  PlayTheWholeGame(*this, GetParam(), [this](std::size_t i) {
    RandomTapper(*this, GetParam().seed + i, {"ButtonExit", "PauseHome", "ExitYes"}).Play(kTappingSeconds);
    if (scene() != "MainMenu") kPlays[i](*this);
  });
}

INSTANTIATE_TEST_SUITE_P(, TappedWholeGame, testing::ValuesIn(TappedRoads()), [](const auto& info) {
  return fmt::format("{}_{}", EnumName(info.param.control), info.param.seed);
});

// On a phone the game also shows ads between scenes and asks for a rating after the dress-up level; the player closes
// each ad and gives the game five stars.
TEST_F(Player, IsPlayedThroughOnAPhoneWithItsAdsAndTheRatingQuestion) {
  host().settings().platform = Platform::Android;
  int ads = 0;
  int waited = 0;
  set_aside([&] {
    if (IsTarget("TestAdClose")) {
      ++ads;
      Tap("TestAdClose");
    }
    // The question's card grows in first; a star tapped before it stands is not taken.
    if (scene() == "RateMeScene" && Sees("Star5") && ++waited % 60 == 0) Tap("Star5");
  });
  PlayTheWholeGame(*this, {.seed = 9}, [this](std::size_t i) { kPlays[i](*this); });
  EXPECT_GT(ads, 0);
  EXPECT_EQ(Preferences::GetInt("RateMeModule:positive"), 1);
}

}  // namespace
