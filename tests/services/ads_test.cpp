/*
 * Plays the ad calls against local test ads in a running game and checks the order in which
 * rewards, failures and closings are told. A test that needs the manager from the outset calls
 * Start, which waits for it, and then collects callbacks in `calls` through Note. Comparing that
 * whole list proves what came, in which order, and that nothing else did. The log grows through a
 * whole test, so a step that looks for a new line first remembers the log's size. A shown ad is
 * closed as a player would close it, by a tap on "TestAdClose".
 */
#include "app/inspection.h"
#include "engine/device/screen.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/ads/local_ads.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using ADS::Core::AdsInterop;
using SceneManagement::SceneLoaderBase;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A phone whose ads come at once and without pause between interstitials, on a few plain scenes.
class AdsTest : public GameTest {
 protected:
  AdsTest() {
    host().settings().platform = Platform::Android;
    for (const char* name : {"Quiet", "MainMenu", "Scene1", "Scene3", "Scene4", "Scene12"}) {
      AddScene(name, "objects: []");
    }
  }

  // Eight seconds leave two to spare over the six that the manager and its ads need. The interval
  // is zeroed last, so the wait between interstitials counts as passed at once. A failed
  // ASSERT_TRUE ends only this helper and not the test that called it.
  void Start(std::string_view scene = "Quiet") {
    RestartGame(scene);
    AdLayer::settings().debug_mode = true;
    RunSeconds(8);  // The manager is made after five seconds, and its ads load a second later.
    ASSERT_TRUE(AdsManager::current());
    AdLayer::settings().interstitial_interval = 0;
  }

  // Nothing here closes an ad, so the trip must be one without an interstitial. The banner test
  // turns that kind off first, and the interstitial test makes its second trip by hand.
  void GoTo(std::string_view scene) {
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(scene) != nullptr);
    ASSERT_TRUE(RunUntilScene(scene, 10));
    RunSeconds(1);  // The cover has lifted.
  }

  // Searches from index `from` on, so a line that an earlier step wrote does not count.
  bool LoggedSince(size_t from, std::string_view text) const {
    for (size_t i = from; i < logged().size(); ++i) {
      if (logged()[i].find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The callbacks in the order they ran; one that runs twice stands here twice.
  std::vector<std::string> calls;
  // The action holds its own copy of the text and adds one entry at each run.
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

// The second request joins the video already on the screen: it logs an error and still returns
// true, and its reward is paid together with the first one's.
TEST_F(AdsTest, TwoRequestsDuringOneVideoAreBothPaidWhenItIsWatchedToTheEnd) {
  Start();
  ASSERT_TRUE(AdsManager::IsRewardedReady());
  AdsManager::OnRewardedClosed += Note("closed");
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("paid 1"), Note("fail 1")));
  EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("paid 2"), Note("fail 2")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Rewarded video ad already displayed")));

  // An interstitial asked for meanwhile is refused and leaves the video and its flag alone.
  const size_t before = logged().size();
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  EXPECT_TRUE(LoggedSince(before, "[Ads] Show error: Fullscreen Ad already visible"));

  // Four seconds take the video past the point where it pays, but it stays open until the tap
  // below.
  RunSeconds(4);
  EXPECT_THAT(calls, ElementsAre("paid 1", "paid 2"));
  EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());  // Until it is closed.
  Tap("TestAdClose");
  RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("paid 1", "paid 2", "closed"));
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
}

// What older callers name does what the present calls do; applying a reward pays it and takes the video away.
TEST_F(AdsTest, TheOlderCallsShowAsTheNewOnesAndApplyingARewardPaysAndClosesTheVideo) {
  Start();
  AdsManager::OnRewardedComplete += Note("complete");
  AdsManager::OnRewardedClosed += Note("closed");
  AdsManager::OnInterstitialShown += Note("interstitial");
  // A rewarded video is chosen over an interstitial when it can be shown, so "interstitial" must
  // not appear in `calls` yet.
  ASSERT_TRUE(AdsManager::ShowRewardedElseInterAd(Note("paid"), Note("fail")));
  EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
  // A refused rewarded show can report its closing one frame later. With a video on the screen
  // that must not happen, and the two frames run below give such a report time to turn up.
  EXPECT_FALSE(AdsManager::ShowInterstitial(true));
  EXPECT_FALSE(AdsManager::ShowRewardedVideoAd(true));

  // The reward, the completion and the closing are all told inside this one call, with no frame
  // run and no tap on the close button.
  AdsManager::CallRewardedApply();
  EXPECT_THAT(calls, ElementsAre("paid", "complete", "closed"));
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
  RunFrames(2);
  EXPECT_THAT(calls, ElementsAre("paid", "complete", "closed"));  // Nothing was queued by the refused shows.

  EXPECT_TRUE(AdsManager::IsInterDelayPassed());
  EXPECT_EQ(AdsManager::GetInterDelayLeft(), 0);
  // The shown event also comes inside the call, since no frame runs before `calls` is compared.
  EXPECT_TRUE(AdsManager::ShowInterstitial(false));
  EXPECT_THAT(calls, ElementsAre("paid", "complete", "closed", "interstitial"));
  // The new position is taken over but the size is not: Leaderboard is asked for and the banner
  // stays a BannerSize::Banner.
  AdsManager::RefreshSmallBanner(BannerPosition::TopLeft, BannerSize::Leaderboard);
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
  EXPECT_EQ(AdsManager::GetAdSize(), BannerSize::Banner);
}

// The video still counts as displayed while it pays, so the nested request logs the same error as
// any second one. The waiting callbacks are then dropped, and neither "paid 2" nor "fail 2" runs.
TEST_F(AdsTest, AWatchedVideoPaysBeforeItDropsTheFailuresSoARequestMadeWhilePayingIsDroppedToo) {
  Start();
  ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(
      [&] {
        calls.push_back("paid 1");
        AdsManager::TryShowRewardedVideoAd(Note("paid 2"), Note("fail 2"));
      },
      Note("fail 1")));
  RunSeconds(4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Rewarded video ad already displayed")));
  Tap("TestAdClose");
  RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("paid 1"));
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
}

// The refusal is returned at once, but the closing is told only in the next frame, so it never
// runs inside the caller's own call.
TEST_F(AdsTest, AVideoThatCannotStartStillReportsItsCloseAtTheNextFrame) {
  Start();
  AdsManager::OnRewardedClosed += Note("closed");
  // Listened to only to prove that a failed rewarded show does not report an interstitial's
  // closing.
  AdsManager::OnInterstitialClosed += Note("interstitial closed");
  AdsManager::current()->SetEnabled(AdKind::Rewarded, false);

  EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
  EXPECT_THAT(calls, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(calls, ElementsAre("closed"));

  // The second round passes callbacks too: the failure must be told before the closing.
  calls.clear();
  EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Note("paid"), Note("fail")));
  RunFrames(1);
  EXPECT_THAT(calls, ElementsAre("fail", "closed"));
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
}

TEST_F(AdsTest, AVideoThatFailsAfterStartingIsOffTheScreenBeforeTheFailureIsTold) {
  Start();
  *LocalAds::fault = LocalAds::Fault::FailToShow;
  // Starts as true, so the check below holds only if the callback ran and found the flag already
  // down.
  bool shown_when_failed = true;
  ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("paid"), [&] {
    shown_when_failed = AdsManager::IsDisplayedRewardedVideo();
    calls.push_back("fail");
  }));
  RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("fail"));
  EXPECT_FALSE(shown_when_failed);
  *LocalAds::fault = LocalAds::Fault::None;
}

// The wish for a banner outlives the missing manager, although the call is logged as failed.
// Undefined names no place, so the manager's BottomCenter stays.
TEST_F(AdsTest, ABannerWantedBeforeTheManagerKeepsTheManagersOwnPlace) {
  RestartGame("Quiet");
  RunSeconds(1);
  AdsManager::ShowSmallBanner(BannerPosition::Undefined);
  EXPECT_THAT(logged(),
              Contains(HasSubstr("[Ads] SetBannerPosition Undefined failed: Ads Manager Bridge not intialized")));
  EXPECT_FALSE(AdsManager::Show(AdKind::Interstitial));
  EXPECT_THAT(logged(), Contains(HasSubstr("[Ads] Show Interstitial failed: Ads Manager bridge not found")));
  // With the first second this makes eight, enough for the manager to appear.
  RunSeconds(7);
  ASSERT_TRUE(AdsManager::current());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
}

// The eight seconds that bring a manager on a phone bring none here, and the getters answer with
// defaults instead of failing.
TEST_F(AdsTest, OnTheDesktopThereIsNoManagerAndEveryShowIsRefused) {
  host().settings().platform = Platform::Desktop;
  RestartGame("Quiet");
  RunSeconds(8);
  EXPECT_FALSE(AdsManager::current());
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  EXPECT_THAT(logged(), Contains(HasSubstr("[Ads] Show Interstitial failed: Ads Manager bridge not found")));
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Vec2{});
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Banner), "");

  // The editor's log shows the tag in colour.
  host().settings().platform = Platform::Editor;
  // The platform changes without a restart, so the form of the tag is chosen when a line is
  // written and not at the start.
  AdsManager::LogWarning("in colour");
  EXPECT_THAT(logged(), Contains(HasSubstr("<b><color=#07EE00>Ads</color></b> ► in colour")));
}

// Whether the banner shows is decided anew at a scene change: the list hides it in Scene3, an
// explicit call brings it back for the time being, and an override set before a trip decides for
// the scene it leads to.
TEST_F(AdsTest, TheBannerStaysAwayFromListedScenesUnlessTheGameOrAnOverrideAsksForIt) {
  Start();
  // Keeps interstitials from holding up the trips below.
  AdsManager::current()->SetEnabled(AdKind::Interstitial, false);
  EXPECT_TRUE(AdsManager::GetBannerVisible());

  size_t before = logged().size();
  GoTo("Scene3");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_TRUE(LoggedSince(before, "SmallBannerLifecycle Hidden because Scene Scene3 in black list!"));
  AdsManager::ShowSmallBanner();
  RunFrames(2);
  EXPECT_TRUE(AdsManager::GetBannerVisible());

  SceneLoader::OverrideBannerSettings(true, BannerPosition::TopCenter);
  GoTo("Scene4");
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);
  GoTo("Scene3");  // The override was for one scene only.
  EXPECT_FALSE(AdsManager::GetBannerVisible());

  // No override is pending, yet the banner moves to BottomRight, so Scene12 brings a place of its
  // own.
  GoTo("Scene12");
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomRight);
  before = logged().size();
  // An override can also hide: Quiet showed the banner after the start and does not show it now.
  SceneLoader::OverrideBannerSettings(false, BannerPosition::Undefined);
  GoTo("Quiet");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_TRUE(LoggedSince(before, "Hidden because the behavior is overridden for the current one shown!"));
}

TEST_F(AdsTest, AnInterstitialComesBetweenScenesButNotOnTheWayOutOfTheMap) {
  Start("MainMenu");
  AdsManager::OnInterstitialShown += Note("interstitial");
  // Without this check the empty `calls` after the trip out of the map could just mean that no ad
  // had loaded.
  ASSERT_TRUE(AdsManager::IsInterstitialReady());
  size_t before = logged().size();
  GoTo("Scene1");
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(LoggedSince(before, "Show Interstitial"));

  // GoTo would wait in vain for the scene, because the trip goes on only after the ad is closed.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Scene3") != nullptr);
  RunFrames(90);
  EXPECT_THAT(calls, ElementsAre("interstitial"));
  EXPECT_TRUE(AdsManager::IsDisplayedInterstitial());
  EXPECT_EQ(scene(), "Scene1");  // The trip waits for the ad.
  Tap("TestAdClose");
  ASSERT_TRUE(RunUntilScene("Scene3", 10));
  EXPECT_FALSE(AdsManager::IsDisplayedInterstitial());
}

TEST_F(AdsTest, ACollidersBoxCoversTheBannerWhereverItIsAndNothingWhileItIsHidden) {
  AddScene("Guarded", R"(
objects:
  - {name: Main Camera, tag: MainCamera, at: [0, 0, -10], components: {Camera: {}}}
  - {name: Guard, components: {BoxCollider: {size: [1, 1]}, BannerPannelCollider: {margin: 0.2}}}
)");
  Start("Guarded");
  // Gives the guard's box on the screen, or nothing when the guard is not among the targets in
  // view, as at the end with the banner hidden.
  const auto guard = [] {
    for (const app::Target& target : app::TargetsInView()) {
      if (target.object->name() == "Guard") return std::optional(target.box);
    }
    return std::optional<Rect>();
  };
  ASSERT_TRUE(AdsManager::GetBannerVisible());
  for (const BannerPosition position : {BannerPosition::BottomCenter, BannerPosition::TopLeft}) {
    SCOPED_TRACE(EnumName(position));
    AdsManager::SetBannerPosition(position);
    // No frame runs between the move and the check, so the event is raised by hand to tell the
    // collider.
    AdsManager::OnBannerShown.Invoke();
    const Vec2 banner = AdsManager::GetBannerSizeInPX(), screen = Screen::size();
    const std::optional<Rect> box = guard();
    ASSERT_TRUE(box);
    // It grows by a fifth of the banner's height on each side, and what lies past the screen's edge is cut off.
    const float width = banner.x + 0.2f * banner.y, height = 1.1f * banner.y;
    // For a banner of 320 by 50 pixels the margin of 0.2 adds 10 in each direction, 5 at each
    // edge. At the bottom centre the box is 330 by 55, as the 5 below the screen are cut off; at
    // the top left the 5 on the left go too, which leaves 325 by 55.
    const Vec2 corner =
        position == BannerPosition::BottomCenter ? Vec2{(screen.x - width) / 2, 0} : Vec2{0, screen.y - height};
    EXPECT_NEAR(box->x, corner.x, 1);
    EXPECT_NEAR(box->y, corner.y, 1);
    EXPECT_NEAR(box->width, position == BannerPosition::BottomCenter ? width : width - 0.1f * banner.y, 1);
    EXPECT_NEAR(box->height, height, 1);
  }
  AdsManager::HideSmallBanner();
  RunFrames(2);
  EXPECT_FALSE(guard());
}

// Anchors run from (0, 0) at the bottom left to (1, 1) at the top right. Undefined gives the same
// anchor as BottomLeft.
TEST(BannerAnchorTest, EachPlaceTouchesItsEdgeOfTheScreen) {
  const std::pair<BannerPosition, Vec2> cases[] = {
      {BannerPosition::TopCenter, {0.5f, 1}}, {BannerPosition::TopLeft, {0, 1}},
      {BannerPosition::TopRight, {1, 1}},     {BannerPosition::BottomCenter, {0.5f, 0}},
      {BannerPosition::BottomLeft, {0, 0}},   {BannerPosition::BottomRight, {1, 0}},
      {BannerPosition::Undefined, {0, 0}},
  };
  for (const auto& [position, anchor] : cases) EXPECT_EQ(BannerAnchor(position), anchor) << EnumName(position);
}

}  // namespace
