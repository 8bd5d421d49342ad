/*
 * Runs a very short taxi ride from its start to the return to the map, and checks what the arrival
 * sets off: the stop, the spoken line, the engine sound, the saved progress and the change of
 * scene. The fixture builds and starts the scene, and the test then follows the clock through
 * these events in order.
 */
#include "game/prelude.h"
#include "support/game_test.h"

namespace {

// A taxi that is only a few units from its stop, with the family in it.
class TaxiArrivalTest : public GameTest {
 protected:
  TaxiArrivalTest() {
    AddScene("ShortRide", R"(
objects:
  - {name: Eye, tag: MainCamera, at: [0, 0, -10], components: {Camera: {}, Scene1_End: {car: blue car}}}
  - template: cast/taxi
    at: [-5, -4.7]
    scale: 0.72
    children: [{name: LookAtPoint, at: [3.47, 6.53]}]
    change:
      Seat2: {children: [{template: cast/zuna}]}
      Seat3: {children: [{template: cast/mother}]}
      Seat4: {children: [{template: cast/marvik}]}
      Seat5: {children: [{template: cast/father}]}
  - {name: WayPointTaxi1, at: [0, -4.7]}
  - {template: scenes/common/level}
)");
    // The ride ends by loading MainMenu, so an empty scene takes that name when none can be
    // loaded.
    if (!Stage::CanLoad("MainMenu")) AddScene("MainMenu", "objects: []");
    StartGame("ShortRide");
  }

  Vec2 Taxi() const { return RequireObject("blue car")->xy(); }
  bool Passed() const { return Preferences::GetInt("Scene1_passed") == 1; }
};

TEST_F(TaxiArrivalTest, ATaxiThatArrivesUnderTheCoverStillHearsItsLineAndGetsItsPhoto) {
  RunSeconds(1);
  EXPECT_EQ(Taxi(), Vec2(0, -4.7f));
  EXPECT_EQ(TimesHeard("zb-2"), 0);

  ASSERT_TRUE(RunUntilHeard("zb-2", 0.5f));
  const double line = Time::now();
  EXPECT_NEAR(line, 1.2, 0.05);
  // The engine starts and stops in one frame.
  EXPECT_EQ(TimesHeard("CarMove"), 1);
  EXPECT_FALSE(FindObject("[~SOUND]CarMove"));
  EXPECT_FALSE(Require<Animator>("blue car")->enabled());

  ASSERT_TRUE(RunUntil([this] { return Passed(); }, 5));
  // Counted from the line, which is heard at about 1.2 s, so the pass is saved at about 5.2 s.
  EXPECT_NEAR(Time::now() - line, 4, 0.05);
  EXPECT_EQ(Preferences::GetInt("Scene2"), 1);
  EXPECT_TRUE(RunUntilScene("MainMenu", 3));
}

}  // namespace
