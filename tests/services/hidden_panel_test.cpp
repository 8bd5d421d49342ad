/*
 * Works the testers' window as a tester does: taps on a spot, a code typed into a field, then the
 * buttons. TapSpot and EnterCode go in that order after Start, because the field is in the scene
 * that the sixth tap opens. The checks read the scene, the texts of controls and the state of the
 * ads. Further tests cover the overlay that gathers errors and the layout on three screen sizes.
 */
#include "engine/input/input_feed.h"
#include "engine/storage/preferences.h"
#include "framework/core/service_container.h"
#include "platform/ads/ad_layer.h"
#include "services/ads/ads_manager.h"
#include "services/qa/test_helper.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using testing::HasSubstr;
using testing::Not;

// A phone on a scene that holds the testers' spot.
class HiddenPanelTest : public GameTest {
 protected:
  HiddenPanelTest() {
    host().settings().platform = Platform::Android;
    AddScene("Quiet", "objects:\n  - {template: scenes/common/hidden-information}");
  }

  void Start(std::string_view scene = "Quiet") {
    RestartGame(scene);
    RunSeconds(8);  // The ads have come by then.
  }

  void TapSpot(int times) {
    for (int i = 0; i < times; ++i) Tap("HiddenInformation");
    RunSeconds(1);  // The cover lifts.
  }

  // The typing adds to what the field holds, and the line break submits it. After a wrong code of
  // four digits the next one must begin with four "\b" to clear the field.
  void EnterCode(std::string_view code) {
    Tap("Password");
    InputFeed::Type(std::string(code) + "\n");
    RunSeconds(1);
  }

  // An object that is switched off is found too, so this tells whether it exists and not whether
  // it shows.
  bool Exists(std::string_view name) { return !Drive(fmt::format("find {}", name))["found"].is_null(); }
};

TEST_F(HiddenPanelTest, SixTapsAndTheCodeOpenTheWindowAndCloseLeadsBack) {
  Start();
  // Five taps are one short. The count outlasts the second that TapSpot waits, so a single tap
  // more is enough.
  TapSpot(5);
  EXPECT_EQ(scene(), "Quiet");
  TapSpot(1);
  ASSERT_EQ(scene(), "HiddenInfo");
  ASSERT_TRUE(Exists("Password"));

  EnterCode("1234");
  EXPECT_TRUE(Exists("Password"));  // A wrong code changes nothing.
  EnterCode("\b\b\b\b8253");
  ASSERT_TRUE(Exists("Info"));
  EXPECT_FALSE(Exists("Password"));
  EXPECT_THAT(TextOf("Info"), HasSubstr("Rate Me after: <b>Scene7 </b>scenes. With interval: <b>65</b> sec"));
  // The unlocked window takes away the wait between interstitials, and closing it puts the 90
  // back.
  EXPECT_EQ(AdLayer::settings().interstitial_interval, 0);
  for (const std::string& line : logged()) EXPECT_THAT(line, Not(HasSubstr("8253")));

  Tap("Close");
  ASSERT_TRUE(RunUntilScene("Quiet", 3));
  EXPECT_EQ(AdLayer::settings().interstitial_interval, 90);
}

TEST_F(HiddenPanelTest, TheAgeChoiceHoldsTheSpotAndTheWindowLeadsBackThere) {
  Start("ButtonMenu");
  TapSpot(6);
  ASSERT_EQ(scene(), "HiddenInfo");
  EnterCode("8253");
  EXPECT_TRUE(Exists("Info"));
  Tap("Close");
  ASSERT_TRUE(RunUntilScene("ButtonMenu", 3));
}

TEST_F(HiddenPanelTest, TapsSpreadOverMoreThanEightSecondsDoNotOpenIt) {
  Start();
  // These three are too old when the next three come, so the spot stays shut. The second and third
  // groups are only about a second apart and make the six.
  TapSpot(3);
  RunSeconds(8);
  TapSpot(3);
  EXPECT_EQ(scene(), "Quiet");
  TapSpot(3);
  EXPECT_EQ(scene(), "HiddenInfo");
  Tap("Cancel");
  ASSERT_TRUE(RunUntilScene("Quiet", 3));
}

TEST_F(HiddenPanelTest, TheCodeIsASetting) {
  // Must be written before Start, whose restart picks it up. The code from the settings replaces
  // the usual one, which then changes nothing.
  WriteFile("resources/ProjectSettings.yaml", "first_scene_name: Quiet\nqa_access_code: '4711'\n");
  Start();
  TapSpot(6);
  EnterCode("8253");
  EXPECT_TRUE(Exists("Password"));
  EnterCode("\b\b\b\b4711");
  EXPECT_TRUE(Exists("Info"));
}

TEST_F(HiddenPanelTest, ARewardedVideoWatchedToItsEndIsReportedAndTheWindowComesBack) {
  Start();
  TapSpot(6);
  EnterCode("8253");
  RunFrames(3);
  Tap("Rewarded");
  RunFrames(3);
  // The window is switched off during the video and not removed, so "active" is read here; Exists
  // would be true all along.
  EXPECT_FALSE(Drive("find Info")["found"]["active"].AsBool());
  // The reward is reported at the video's end, while the ad is still open. Only the closing adds
  // the impression and brings the window back.
  RunSeconds(3.5f);
  EXPECT_EQ(TextOf("StateRewardedText"), "Rewarded Ad: Completed");
  Tap("TestAdClose");
  RunFrames(5);
  EXPECT_TRUE(Drive("find Info")["found"]["active"].AsBool());
  EXPECT_EQ(TextOf("StateRewardedText"), "Rewarded Ad: Impression and Completed");
  EXPECT_EQ(TextOf("LastRewardedText"), "Last Rewarded: Success Local");
  Tap("Close");
  ASSERT_TRUE(RunUntilScene("Quiet", 3));
}

TEST_F(HiddenPanelTest, TheBannerMovesBetweenTheCornersAndTheDataCanBeCleared) {
  Start();
  Preferences::SetInt("Scene3", 1);
  TapSpot(6);
  EnterCode("8253");
  // Each button changes one direction and keeps the other, so the banner goes from BottomLeft over
  // TopLeft to TopRight.
  Tap("Ad Left");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);
  Tap("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
  Tap("Ad Right");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
  Tap("Clear data");
  EXPECT_FALSE(Preferences::Has("Scene3"));
}

TEST_F(HiddenPanelTest, TheOverlayCountsErrorsButKeepsOnlyTheNewestText) {
  Start();
  const Ref<HiddenInformation::TestHelper> helper = ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
  Log::Warning("only a warning");
  // The overlay shows the first line and up to three more, and skips empty ones, so "at four" is
  // left out. The warning before it is not counted.
  Log::Error("first\nat one\n\nat two\nat three\nat four");
  EXPECT_EQ(helper->errorsCount, 1);
  EXPECT_EQ(helper->ErrorsText(), "-- first\n > at one\n > at two\n > at three\n\n");
  // A hundred texts of 1,000 letters push out the oldest, "first" among them, while the count goes
  // on to 101.
  for (int i = 0; i < 100; ++i) Log::Error("{}", std::string(1000, 'e'));
  EXPECT_EQ(helper->errorsCount, 101);
  EXPECT_LE(helper->ErrorsText().size(), HiddenInformation::TestHelper::kMostLogBytes);
  EXPECT_THAT(helper->ErrorsText(), Not(HasSubstr("first")));
  TakeErrors();
  RunSeconds(1.5f);
  EXPECT_THAT(helper->totalSystemInfo(), HasSubstr("Scene: <b>Quiet</b>"));
  // This text fits any rate from 50 to 59, so the exact figure does not matter.
  EXPECT_THAT(helper->totalSystemInfo(), HasSubstr(" FPS: 5"));  // Plain from 50 on.
  EXPECT_THAT(helper->totalSystemInfo(), Not(HasSubstr("<color")));
}

}  // namespace

namespace {

class HiddenPanelScreensTest : public HiddenPanelTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HiddenPanelScreensTest, EveryControlOfTheWindowAndTheOverlayIsInView) {
  const auto [width, height] = GetParam();
  // The size is set before Start, so that the restarted game comes up with it.
  host().settings().width = width;
  host().settings().height = height;
  const std::string size = fmt::format("{}x{}", width, height);
  Start();
  TapSpot(6);
  Shot("qa-access-" + size);
  EnterCode("8253");
  Shot("qa-window-" + size);
  const Json targets = Drive("targets")["targets"];
  // A floor, so that a window which failed to build cannot pass the loop below with an empty list.
  EXPECT_GE(targets.items().size(), 18u);
  for (const Json& target : targets.items()) {
    SCOPED_TRACE(target["name"].AsString());
    // The box holds x, y, width and height. Half a pixel is allowed at the far edges for rounding.
    const Json& box = target["box"];
    EXPECT_GE(box.items()[0].AsNumber(), 0);
    EXPECT_LE(box.items()[0].AsNumber() + box.items()[2].AsNumber(), width + 0.5);
    EXPECT_GE(box.items()[1].AsNumber(), 0);
    EXPECT_LE(box.items()[1].AsNumber() + box.items()[3].AsNumber(), height + 0.5);
  }
  // The overlay is turned on from the window and outlives it: the last picture is taken back in
  // Quiet.
  Tap("Test Helper");
  Log::Error("A test error for the overlay");
  TakeErrors();
  Tap("Close");
  ASSERT_TRUE(RunUntilScene("Quiet", 3));
  RunSeconds(1.5f);
  Shot("qa-overlay-" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HiddenPanelScreensTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}));

}  // namespace
