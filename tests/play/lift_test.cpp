#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;

// The lift ends the lobby's level, and is played here from its own scene.
constexpr std::string_view kLift = "Scene3Lift", kLevel = "Scene3";
const std::vector<std::string> kConsolation{"zb-38", "zb-40", "zb-48", "zb-49", "zb-50", "zb-51"};

constexpr std::array<std::string_view, 12> kRiders{"Brulo_papa",   "Brulo_mama",  "Zuna",        "Marvik",
                                                   "Jiraffe_mama", "Jiraffe_son", "Leo_grandpa", "Leo_son",
                                                   "Dog_grandma",  "Dog_grandpa", "Dog_son",     "Pig_grandpa"};

// The floor that the cloud shows, or nothing while it is shut.
std::string WantedFloor(Player& player) { return player.Sees("WantedFloor") ? player.TextOf("WantedFloor") : ""; }

}  // namespace

// Presses the button that the cloud shows.
void PlayLift(Player& player) {
  player.PlayToMap(kLevel, [&] {
    const std::string floor = WantedFloor(player);
    if (!floor.empty() && player.IsTarget("Button" + floor)) player.Tap("Button" + floor);
  });
}

namespace {

using LiftTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, LiftTest, testing::ValuesIn(kWaysToPlay));

TEST_P(LiftTest, AWrongButtonIsConsoledAndTheHintShowsTheRightOne) {
  StartAt(kLift, GetParam());
  WaitFor("the cloud", [this] { return !WantedFloor(*this).empty() && IsTarget("Button4"); });
  EXPECT_EQ(WantedFloor(*this), "3");
  WaitForSilence();
  Tap("Button4");
  RunSeconds(0.5f);
  EXPECT_THAT(lines(), Contains(AnyOfArray(kConsolation)));
  EXPECT_GT(TimesHeard("кнопка лифта"), 0);
  EXPECT_EQ(WantedFloor(*this), "3") << "a wrong button changes nothing";

  // The hand shows the right button, and following it starts the ride.
  FollowHint();
  WaitForLine("lift_open");
  EXPECT_EQ(TextOf("FloorNumber"), "3");
  PlayLift(*this);
  EXPECT_THAT(lines(),
              IsSupersetOf({"m-8", "lift-floor-3", "lift-floor-5", "lift-floor-7", "lift-floor-11", "zb-117", "m-11"}));
  EXPECT_TRUE(HasPassed(kLevel));
  EXPECT_EQ(Preferences::GetInt("Scene5"), 1);
}

// The hand touches the right button without hiding its digit, wherever it is in its tap.
TEST_P(LiftTest, TheHintHandLeavesItsButtonsDigitInSight) {
  constexpr int kFramesOfTaps = 90;
  StartAt(kLift, GetParam());
  WaitFor("the hint", [this] { return SeesHint(); }, 20);
  const std::string button = "Button" + WantedFloor(*this);
  const Vec2 digit = app::ScreenPositionOf(*app::FindInScenes(button + "/Digits"));
  Rect pressed;
  for (const app::Target& target : app::TargetsInView()) {
    if (target.object->name() == button) pressed = target.box;
  }
  for (int frame = 0; frame < kFramesOfTaps && SeesHint(); ++frame, RunFrames()) {
    ASSERT_FALSE(ScreenBox("Hand").Contains(digit)) << "at frame " << frame;
    ASSERT_TRUE(pressed.Contains(app::ScreenPositionOf(*HintTip()))) << "at frame " << frame;
  }
}

using LiftRideTest = Player;

// Seen from the whole cab the floor buttons are too small for a finger, so they wake only once the camera has come to
// the panel, and sleep again for the ride.
TEST_P(LiftTest, TheButtonsCanBePressedOnlyWhileThePanelFillsTheView) {
  const float least = 90.f * static_cast<float>(GetParam().height) / 720;
  const auto live_buttons = [] {
    std::vector<app::Target> buttons;
    for (const app::Target& target : app::TargetsInView()) {
      if (!target.ui && target.object->name().starts_with("Button")) buttons.push_back(target);
    }
    return buttons;
  };
  StartAt(kLift, GetParam());
  WaitForLine("m-8");
  RunSeconds(1);
  EXPECT_THAT(live_buttons(), testing::IsEmpty()) << "while the driver speaks";

  WaitFor("the buttons", [&] { return !live_buttons().empty(); });
  EXPECT_TRUE(Sees("WantedFloor"));
  EXPECT_EQ(live_buttons().size(), 12u);
  for (const app::Target& button : live_buttons()) {
    EXPECT_GE(std::min(button.box.width, button.box.height), least) << button.object->name();
  }

  Tap("Button3");
  WaitForLine("lift_move");
  EXPECT_THAT(live_buttons(), testing::IsEmpty()) << "on the way";
  WaitForLine("lift_open");
  EXPECT_EQ(TextOf("FloorNumber"), "3");
  EXPECT_EQ(TimesHeard("lift-floor-5"), 0) << "the guests leave before the next ride";
}

// Whatever the screen, the cab shows everyone in it from the father to the driver, and the view of the buttons shows
// the whole thought cloud beside them, and the face of the boy who thinks it; no other face peeks in at its edge.
TEST_P(LiftTest, TheWholeCabAndTheWholeCloudAreInView) {
  constexpr float kCameraSettles = 2;
  StartAt(kLift, GetParam());
  RunSeconds(kCameraSettles);
  for (const std::string_view rider : kRiders) EXPECT_TRUE(WhollyInView(rider)) << rider;
  WaitFor("the cloud", [this] { return !WantedFloor(*this).empty(); });
  RunSeconds(kCameraSettles);
  EXPECT_TRUE(WhollyInView("cloud1_ctrlr_"));
  EXPECT_TRUE(WhollyInView("ButtonsPanel"));
  EXPECT_TRUE(WhollyInView("Jiraffe_son/Face"));
  const Rect screen = Rect::Between(Vec2(0), Screen::size());
  for (const std::string_view rider : kRiders) {
    const Rect face = ScreenBox(fmt::format("{}/Face", rider));
    const Rect seen = face.Intersection(screen);
    EXPECT_TRUE(seen.empty() || seen == face) << rider << "'s face is cut by the edge";
  }
}

// In the crowded cab each face shows.
TEST_P(LiftTest, NoRiderHidesTheFaceOfAnother) {
  StartAt(kLift, GetParam());
  RunSeconds(2);
  ExpectFacesShow(kRiders, "in the cab");
}

// Those who ride together leave together, each on a spot of its own: the dogs and the family do not walk out as one
// heap.
TEST_F(LiftRideTest, ThoseWhoLeaveTogetherNeverWalkOnOneSpot) {
  constexpr float kApart = 0.5f;
  const std::vector<std::vector<std::string_view>> rides{{"Jiraffe_mama", "Jiraffe_son"},
                                                         {"Leo_grandpa", "Leo_son"},
                                                         {"Dog_grandma", "Dog_grandpa", "Dog_son"},
                                                         {"Zuna", "Brulo_mama", "Brulo_papa", "Marvik"}};
  StartAt(kLift);
  for (size_t ride = 0; ride < rides.size(); ++ride) {
    float closest = std::numeric_limits<float>::max();
    WaitFor("the riders out", [&] {
      const std::string floor = WantedFloor(*this);
      if (!floor.empty() && IsTarget("Button" + floor)) Tap("Button" + floor);
      if (TimesHeard("lift_open") > static_cast<int>(ride)) {
        for (const std::string_view one : rides[ride]) {
          for (const std::string_view other : rides[ride]) {
            if (one < other) closest = std::min(closest, Distance(FindObject(one)->xy(), FindObject(other)->xy()));
          }
        }
      }
      return TimesHeard("lift_Close") > static_cast<int>(ride);
    });
    EXPECT_GE(closest, kApart) << "ride " << ride;
  }
}

TEST_P(LiftTest, SurvivesTheTapper) {
  StartAt(kLift, GetParam());
  RandomTapper(*this, GetParam().seed).Play(60);
  PlayLift(*this);
  EXPECT_TRUE(HasPassed(kLevel));
}

}  // namespace
