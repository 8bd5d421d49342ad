#include <algorithm>
#include <map>

#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/shell/sound_effects_controller.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using Assets::Scripts::Game::VolleyballController;

constexpr std::array<std::string_view, 4> kFamily{"Brulo_mama", "Brulo_papa", "Zuna", "Marvik"};
constexpr std::string_view kLevel = "Scene11ValleyBall";

// The score as the board shows it.
std::string Score(Player& player) { return player.TextOf("ScoreText"); }

// Closes whatever panel the child has opened.
bool ClosePanels(Player& player) {
  for (const char* button : {"ExitNo", "PlayRestart"}) {
    if (player.IsTarget(button)) {
      player.Tap(button);
      return true;
    }
  }
  return false;
}

// Some clip of that set ("bru" for "bru1" to "bru3") was heard.
bool HeardOneOf(Player& player, std::string_view set) {
  return std::ranges::any_of(
      player.heard(), [&](const std::string& clip) { return clip.size() == set.size() + 1 && clip.starts_with(set); });
}

// The member that the ball flies to shows a ring and an arrow until it is tapped.
std::string_view Aimed(Player& player) {
  for (const std::string_view member : kFamily) {
    if (player.Sees(fmt::format("{}/Aim", member))) return member;
  }
  return {};
}

// Never taps the member that the ball flies to; the first-hit hint is answered with a tap on another one.
void TapWrong(Player& player) {
  if (ClosePanels(player) || !player.SeesHint()) return;
  const std::string_view aimed = Aimed(player);
  player.Tap(aimed == "Zuna" ? "Marvik" : "Zuna");
}

// Gives the last score that the board showed.
std::string PlayBadly(Player& player) {
  std::string score;
  player.PlayToMap(kLevel, [&] {
    score = Score(player);
    TapWrong(player);
  });
  return score;
}

}  // namespace

namespace {

// One right thing, or nothing.
void TapRight(Player& player) {
  if (ClosePanels(player)) return;
  if (player.SeesHint()) return player.FollowHint();
  if (const std::string_view aimed = Aimed(player); !aimed.empty()) player.Tap(aimed);
}

}  // namespace

void PlayVolleyball(Player& player) {
  player.PlayToMap(kLevel, [&] { TapRight(player); });
}

using VolleyballTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, VolleyballTest, testing::ValuesIn(kWaysToPlay));

// Also the pictures of its moments, when BRULO_SHOTS asks for them.
TEST_P(VolleyballTest, IsWonByTappingWhomTheBallFliesTo) {
  StartAt(kLevel, GetParam());
  const auto shot = [&](std::string_view moment) {
    Shot(fmt::format("volleyball-{}-{}x{}", moment, GetParam().width, GetParam().height));
  };
  RunSeconds(0.1f);
  shot("clouds");
  WaitFor("the countdown", [&] { return TextOf("Countdown") == "3"; });
  RunSeconds(0.3f);
  shot("countdown");
  Tap("ButtonPause");
  WaitForTarget("PauseHome");
  RunSeconds(1);
  shot("pause");
  Tap("PauseHome");
  WaitForTarget("ExitNo");
  RunSeconds(1);
  shot("exit");

  WaitFor("the hint", [&] {
    if (SeesHint()) return true;
    ClosePanels(*this);
    return false;
  });
  RunSeconds(0.5f);
  shot("hint");
  FollowHint();
  WaitFor("a shot to the family", [&] { return !Aimed(*this).empty(); });
  for (int frame = 0; frame < 8; ++frame, RunSeconds(0.25f)) shot(fmt::format("flight-{}", frame));
  std::string score = Score(*this);
  bool won = false;
  PlayToMap(kLevel, [&] {
    TapRight(*this);
    if (Score(*this) != score) {
      score = Score(*this);
      shot(fmt::format("point-{}", score.substr(0, 1)));
    }
    if (!won && !TextOf("WinScore").empty()) {
      won = true;
      RunSeconds(0.5f);
      shot("win");
    }
  });
  EXPECT_TRUE(won);
  EXPECT_TRUE(HasPassed(kLevel));
  EXPECT_EQ(Preferences::GetInt("Scene12"), 1);
  EXPECT_THAT(lines(), testing::Contains("rstg"));
  EXPECT_THAT(heard(), testing::IsSupersetOf({"sealoop", "whistling", "count"}));
  EXPECT_TRUE(HeardOneOf(*this, "bru") && HeardOneOf(*this, "del"));
}

// The players dive after the balls that they miss and cheer when their side wins, some of them near the screen's edges.
TEST_P(VolleyballTest, KeepsEveryPlayerWhollyInViewThroughAWonAndALostMatch) {
  constexpr std::array<std::string_view, 4> kDolphins{"Dolphin_father", "Dolphin_mother", "Dolphin_daughter",
                                                      "Dolphin_son"};
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    StartAt(kLevel, GetParam());
    // How many pixels of each one that went out of view were past the edge, at the most.
    std::map<std::string, float> out_of_view;
    std::string score;
    PlayToMap(kLevel, [&] {
      if (scene() != kLevel) return;
      score = Score(*this);
      for (const auto& players : {kFamily, kDolphins}) {
        for (const std::string_view player : players) {
          if (WhollyInView(player)) continue;
          const Rect box = ScreenBox(player);
          const Vec2 screen = Screen::size();
          float& past = out_of_view[std::string(player)];
          past = std::max({past, -box.x, -box.y, box.max().x - screen.x, box.max().y - screen.y});
        }
      }
      won ? TapRight(*this) : TapWrong(*this);
    });
    EXPECT_THAT(score, testing::HasSubstr(won ? "3 :" : ": 3"));
    EXPECT_THAT(out_of_view, testing::IsEmpty());
  }
}

TEST_P(VolleyballTest, SurvivesTheTapper) {
  ExpectSurvivesTheTapper(*this, kLevel, PlayVolleyball, GetParam(), 60, {"ButtonExit", "PauseHome", "ExitYes"});
}

using VolleyballMatch = Player;

TEST_F(VolleyballMatch, IsLostWithoutTheRightTapsAndStillEndsInThePhoto) {
  StartAt(kLevel);
  const std::string score = PlayBadly(*this);
  EXPECT_THAT(score, testing::EndsWith(": 3"));
  EXPECT_TRUE(HasPassed(kLevel));
  EXPECT_EQ(Preferences::GetInt("Scene12"), 1);
  EXPECT_THAT(heard(), testing::IsSupersetOf({"missball", "count"}));
  EXPECT_TRUE(HeardOneOf(*this, "delw"));
}

// A child who always taps the right member wins in two or three minutes, counting from the scene's first frame.
TEST_F(VolleyballMatch, LastsTwoToThreeMinutesForAChildWhoTapsRight) {
  constexpr double kShortest = 120, kLongest = 180;
  std::vector<double> seconds;
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    StartAt(kLevel, {.seed = seed});
    const double start = host().seconds_stepped();
    PlayVolleyball(*this);
    seconds.push_back(host().seconds_stepped() - start);
  }
  std::ranges::sort(seconds);
  const double median = seconds[seconds.size() / 2];
  RecordProperty("median_seconds", std::to_string(median));
  fmt::print("A match that is won lasts {:.0f} s in the median, from {:.0f} to {:.0f} s.\n", median, seconds.front(),
             seconds.back());
  EXPECT_GE(median, kShortest);
  EXPECT_LE(median, kLongest);
}

namespace {

Assets::Scripts::Game::Ball& TheBall() { return *VolleyballController::Instance()->interface().Ball; }

void Pause(Player& player) {
  player.Tap("ButtonPause");
  player.WaitFor("the pause panel", [&] { return player.IsTarget("PlayRestart") && !player.IsTarget("ButtonPause"); });
  player.RunSeconds(1);
}

}  // namespace

TEST_F(VolleyballMatch, HoldsTheCountdownAFlightAndAFallWhilePaused) {
  StartAt(kLevel);
  WaitFor("the countdown", [&] { return TextOf("Countdown") == "3"; });
  Pause(*this);
  // The voice that counts waits with the phrases, and goes on from there.
  const Ref<SoundTrack> voice = SoundEffectsController::soundTrackNOW();
  ASSERT_TRUE(voice && voice->clip()->name() == "rstg");
  const double counted = voice->time_position();
  RunSeconds(3);
  EXPECT_FALSE(TextOf("Countdown").empty());
  EXPECT_FALSE(TheBall().flight().active());
  ASSERT_TRUE(voice && !voice->ended());
  EXPECT_EQ(voice->time_position(), counted);
  Tap("PlayRestart");
  WaitFor("the voice to count on", [&] { return !voice || voice->time_position() > counted; }, 2);

  WaitFor("a flight", [&] { return TheBall().flight().active(); });
  Pause(*this);
  const Vec3 held = TheBall().Position();
  RunSeconds(2);
  EXPECT_EQ(TheBall().Position(), held);
  Tap("PlayRestart");
  WaitFor("the ball to fly on", [&] { return TheBall().Position() != held; }, 2);

  // The right member is never tapped, so the ball falls.
  for (int frame = 0; !TheBall().falling(); RunFrames()) {
    ASSERT_LT(++frame, 120 * 60) << "no fall";
    if (SeesHint()) Tap(Aimed(*this) == "Zuna" ? "Marvik" : "Zuna");
  }
  Pause(*this);
  const std::string score = Score(*this);
  RunSeconds(4);
  EXPECT_TRUE(TheBall().falling());
  EXPECT_EQ(Score(*this), score);
  Tap("PlayRestart");
  WaitFor("the point", [&] { return Score(*this) != score; }, 5);
  PlayVolleyball(*this);
}

TEST_F(VolleyballMatch, IsLeftInMidRallyAndPlayedAgain) {
  StartAt(kLevel);
  WaitFor("a shot to the family", [&] { return !Aimed(*this).empty(); });
  Tap(Aimed(*this));
  Pause(*this);
  Tap("PauseHome");
  WaitForTarget("ExitYes");
  RunSeconds(1);
  Tap("ExitYes");
  WaitForScene("MainMenu");
  EXPECT_FALSE(HasPassed(kLevel));
  // What the match remembers of the last shots lets go of the players that are gone.
  EXPECT_FALSE(Assets::Scripts::Game::Player::last_target_family());
  EXPECT_FALSE(Assets::Scripts::Game::Player::last_target_dolphins());

  // The map opens the level again, in the same run.
  Zuv::SceneLoader::SwitchToScene(Zuv::Scenes::Scene11ValleyBall);
  WaitForScene(kLevel);
  PlayVolleyball(*this);
  EXPECT_TRUE(HasPassed(kLevel));
}
