#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "framework/scenes/scene_loader.h"
#include "game/scenes/scene1/landing_plane.h"
#include "game/shell/static_params.h"
#include "play/levels.h"
#include "play/random_tapper.h"

// A cut-scene: the child only watches, and the level passes by itself.
void PlayArrival(Player& player) { player.PlayToMap("Scene1"); }

namespace {

using ArrivalTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, ArrivalTest, testing::ValuesIn(kWaysToPlay));

TEST_P(ArrivalTest, IsPlayedToItsPhotoAndTheLevelIsSavedAtOnce) {
  StartAt("Scene1", GetParam());
  WaitFor("the photo", [this] { return HasPassed("Scene1"); }, 40);
  RunFrames();
  const Json saved = SavedPreferences();
  EXPECT_EQ(saved["Scene1_passed"].AsInteger(), 1);
  EXPECT_EQ(saved["Scene2"].AsInteger(), 1);

  PlayArrival(*this);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-1", "zb-2"}));
  // The music is quieter during the ride, but that is not kept.
  EXPECT_THAT(Preferences::all().keys(), testing::Not(testing::Contains(testing::StartsWith("zuvgroupvolume"))));
  RestartGame("MainMenu");
  EXPECT_TRUE(HasPassed("Scene1"));
  EXPECT_EQ(Preferences::GetInt("Scene2"), 1);
}

TEST_P(ArrivalTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene1", PlayArrival, GetParam()); }

class ArrivalStoryTest : public Player {
 protected:
  Vec2 Taxi() const { return RequireObject("blue car")->xy(); }
  Vec2 View() const { return Camera::main()->object().xy(); }
  Vec2 Stop() const { return RequireObject("WayPointTaxi1")->xy(); }
};

// The back key a moment before the cut-scene moves on takes the child home, and the cut-scene stands aside.
TEST_F(ArrivalStoryTest, TheBackKeyJustBeforeTheHotelTakesTheChildHome) {
  StartAt("Scene1");
  RunFrames();
  RunSeconds(11.8f - Time::now());
  PressKey(Key::Escape);
  WaitForScene("MainMenu");
  EXPECT_THAT(logged(), testing::Not(testing::Contains(testing::HasSubstr("There is still a transition"))));
}

TEST_F(ArrivalStoryTest, ThePlaneLandsTheTaxiLeavesAndTheCameraRidesAlongToTheHotel) {
  StartAt("Scene1");
  RunFrames();
  EXPECT_FALSE(Scene1_Plane::planeOnGround());
  WaitFor("the landing gear", [this] { return TimesHeard("открываются шасси") == 1; }, 3);
  WaitFor("the touch-down", [] { return Scene1_Plane::planeOnGround(); }, 6);

  // The family waits with the engine off, and the taxi is still on its way when the next scene is asked for.
  const Vec2 parked = Taxi();
  RunSeconds(7.8f - Time::now());
  EXPECT_EQ(Taxi(), parked);
  EXPECT_EQ(TimesHeard("CarMove"), 0);
  WaitFor("the drive", [&] { return Taxi() != parked; }, 0.5f);
  EXPECT_EQ(TimesHeard("CarMove"), 1);
  WaitFor("the hotel", [] { return Zuv::SceneLoader::IsLoadingLevel(); }, 4.5f);
  EXPECT_NEAR(Time::now(), 12, 0.1);
  EXPECT_LT(Taxi().x, 80);

  WaitForScene("Scene1_End");
  const Vec2 ahead = View() - Taxi();
  WaitFor("the taxi's arrival", [this] { return Taxi() == Stop(); }, 10);
  // The camera lets go in the frame of the arrival, before it would have taken its last step.
  const float last_step = 10 * kFrame + 1e-3f;
  EXPECT_LT(Distance(View() - Taxi(), ahead), last_step);
  const double arrived = Time::now();
  EXPECT_EQ(TimesHeard("CarMove"), 2);
  EXPECT_EQ(TimesHeard("horn"), 1);

  WaitFor("the photo", [this] { return HasPassed("Scene1"); }, 5);
  EXPECT_NEAR(Time::now() - arrived, 4, 0.1);
  EXPECT_LT(Distance(View() - Taxi(), ahead), last_step);
  PlayArrival(*this);
}

TEST_F(ArrivalStoryTest, WithSoundsOffTheTaxiIsSilentAndThePhotoStillComes) {
  StartAt("Scene1");
  StaticParams::set_isSound(false);
  WaitForScene("Scene1_End");
  WaitFor("the taxi's arrival", [this] { return Taxi() == Stop(); }, 10);
  const double arrived = Time::now();
  WaitFor("the photo", [this] { return HasPassed("Scene1"); }, 5);
  EXPECT_NEAR(Time::now() - arrived, 4, 0.1);
  PlayArrival(*this);
  EXPECT_EQ(TimesHeard("CarMove"), 0);
  EXPECT_EQ(TimesHeard("horn"), 0);
}

}  // namespace
