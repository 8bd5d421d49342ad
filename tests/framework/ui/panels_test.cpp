/*
 * Opens the warning panel, the service message, the loading fade and the network question, and
 * uses them by tapping and waiting as a player would. Panels open and close over time, so waits
 * stand between the steps: a tap needs the panel in place, and the next panel should not meet the
 * last one closing. Reachability and platform are set on the host, which lets one test walk
 * through losing and regaining a network. The last fixture takes the panels' templates away and
 * checks that calls to them still return and scenes still change.
 */
#include "framework/core/coroutine_handler.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/pause_manager.h"
#include "framework/ui/service_message.h"
#include "framework/ui/wait_allow_internet.h"
#include "framework/ui/warning_panel.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using testing::ElementsAre;

constexpr float kFingerPixels = 115;

// The framework's own panels over the title picture.
class PanelsTest : public GameTest {
 protected:
  PanelsTest() { WriteFile("resources/ProjectSettings.yaml", "first_scene_name: InitScene\n"); }

  void Start(int width = 1280, int height = 720) {
    host().settings().width = width;
    host().settings().height = height;
    // The screen size must be set before this restart, as the game is laid out anew for it.
    RestartGame();
    RunSeconds(1.5f);
  }

  // The box of a target in pixels, or an empty one.
  Rect Box(std::string_view name) {
    const Json answer = Drive("targets");
    for (const Json& target : answer["targets"].items()) {
      if (target["name"].AsString() != name) continue;
      std::vector<float> box;
      for (const Json& number : target["box"].items()) box.push_back(static_cast<float>(number.AsNumber()));
      // A box with fewer than four numbers makes at() throw, so a malformed answer fails the test
      // and does not pass as a size.
      return {box.at(0), box.at(1), box.at(2), box.at(3)};
    }
    return {};
  }
  bool FitsAFinger(std::string_view name) {
    const Rect box = Box(name);
    // A target that is not on the screen has an empty box and so fails here too, which makes this
    // a check of presence as well as size.
    return box.width >= kFingerPixels && box.height >= kFingerPixels;
  }
};

TEST_F(PanelsTest, EachPanelShowsWhatItIsAskedForOnEveryScreen) {
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}}) {
    const std::string size = fmt::format("{}x{}", width, height);
    Start(width, height);
    // Null handlers are allowed: both buttons are still there, and a tap on one closes the panel.
    WarningPanel::Show("Do you want to quit ?", false).OnAccept(nullptr).OnCancel(nullptr);
    RunSeconds(0.5f);
    Shot("warning-question-" + size);
    EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
    EXPECT_TRUE(FitsAFinger("Yes") && FitsAFinger("No")) << size;
    Tap("No");
    RunSeconds(0.7f);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_FALSE(FindObject("Message"));

    WarningPanel::ShowNoConnection();
    RunSeconds(0.5f);
    Shot("warning-no-connection-" + size);
    EXPECT_TRUE(FitsAFinger("Picture")) << size;
    WarningPanel::Hide();

    WarningPanel::ShowPleaseWait();
    RunSeconds(0.6f);
    Shot("warning-please-wait-" + size);
    EXPECT_EQ(TextOf("Message"), "Please wait");
    WarningPanel::Hide();
    RunSeconds(0.6f);
    WarningPanel::ShowUpdateApplication();
    RunSeconds(0.5f);
    Shot("warning-update-" + size);
    EXPECT_EQ(TextOf("Title"), "Update is available!");
    Tap("Yes");
    RunSeconds(0.7f);

    WarningPanel::Show("Recommended to use WiFi only", true)
        .SetToggle("Using WiFi only")
        .OnAccept(nullptr)
        .OnCancel(nullptr);
    RunSeconds(0.5f);
    Shot("warning-switch-" + size);
    Tap("Switch");
    // The switch starts on, so one tap turns it off. An optional without a value is not equal to
    // false, so this also proves that the panel has a switch.
    EXPECT_EQ(WarningPanel::agent()->TryGetToggleValue(), false);
    WarningPanel::Hide();
    RunSeconds(0.6f);

    ServiceMessage::Show("1.5 MB / 3 MB Please wait, the update is downloading.")
        .SetPosition(TextAlign::Bottom)
        .SetAlligment(TextAlign::TopRight);
    ServiceFade::FadeScreen(1, 0.2f);
    ServiceFade::ShowLoadingUI();
    // No transition runs here, so the progress for the picture is reported by hand.
    SceneManagement::SceneLoaderBase::ChangeLoadProgress(0.4f);
    RunSeconds(0.4f);
    Shot("fade-loading-" + size);
    EXPECT_TRUE(RequireObject("Ring")->active());
    ServiceMessage::Hide();
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, 0.2f);
    RunSeconds(0.4f);
    EXPECT_FALSE(FindObject("FadeScreen"));
  }
}

TEST_F(PanelsTest, APanelClosesOnceWhenItIsToldAndKeepsTimeInThePause) {
  Start();
  int cancelled = 0;
  WarningPanel& timed = WarningPanel::Show("Soon gone", false).HideMessage(3);
  PauseManager::SetPause(true);
  // The three seconds count on in the pause: the panel is still there at 2.9 s and gone at 3.1 s.
  RunSeconds(2.9f);
  EXPECT_TRUE(WarningPanel::IsShown());
  RunSeconds(0.2f);
  EXPECT_FALSE(WarningPanel::IsShown());
  RunSeconds(1);
  PauseManager::SetPause(false);
  (void)timed;

  // The later null handler does not replace the first one, as the count of 1 below shows.
  WarningPanel& panel = WarningPanel::Show("Stay?", false).OnCancel([&] { ++cancelled; }).OnCancel(nullptr);
  // Asking for another warning while one is open gives back the same panel, so references taken
  // earlier still point to it.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), &panel);
  panel.OnFadeClick(nullptr, true).OnFadeClick(nullptr, true);
  RunSeconds(0.5f);
  Tap("No");
  RunSeconds(1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(WarningPanel::IsShown());

  // A tap on the dimmed game closes a panel that asks so.
  WarningPanel::Show("Tap anywhere", false).OnFadeClick(nullptr, true);
  RunSeconds(0.5f);
  Tap(Vec2(40, 40));
  EXPECT_FALSE(WarningPanel::IsShown());
  // A negative delay closes the panel almost at once, but its object needs the following second to
  // disappear.
  WarningPanel::Show("Never alone", false).HideMessage(-5);
  RunFrames(2);
  EXPECT_FALSE(WarningPanel::IsShown());
  RunSeconds(1);
  EXPECT_FALSE(FindObject("Message"));
}

TEST_F(PanelsTest, ADownloadWaitsForTheNetworkAndSaysWhy) {
  host().settings().platform = Platform::Editor;
  host().set_reachability(Reachability::None);
  Start();
  // Starts a fresh wait at each call. The handle tells whether that wait is still running, apart
  // from whether the panel is shown.
  const auto wait = [] { return CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading()); };

  StepsHandle offline = wait();
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("Message"), "Waiting for network connection");
  host().set_reachability(Reachability::LocalNetwork);
  RunFrames(1);
  EXPECT_FALSE(offline.running());
  EXPECT_FALSE(WarningPanel::IsShown());
  RunSeconds(1);

  // Carrier data, while only WiFi is wanted: the player may allow it.
  NetworkReachabilityHandler::set_isUseWiFiOnly(true);
  host().set_reachability(Reachability::CarrierData);
  StepsHandle carrier = wait();
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("Message"), "Recommended to use WiFi only");
  // The switch alone decides nothing; the tap on "Yes" confirms it, ends the wait and turns the
  // WiFi-only setting off.
  Tap("Switch");
  Tap("Yes");
  RunFrames(1);
  EXPECT_FALSE(carrier.running());
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
  RunSeconds(1);

  // Or WiFi comes back, and the question goes by itself.
  NetworkReachabilityHandler::set_isUseWiFiOnly(true);
  carrier = wait();
  RunSeconds(0.5f);
  EXPECT_TRUE(WarningPanel::IsShown());
  host().set_reachability(Reachability::LocalNetwork);
  RunFrames(1);
  EXPECT_FALSE(carrier.running());
  EXPECT_FALSE(WarningPanel::IsShown());
  // The player gave no answer this time, so the setting must be as it was.
  EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly());
}

}  // namespace

namespace {

// Templates that carry none of the framework's own components, as if they were missing.
class WithoutTemplatesTest : public GameTest {
 protected:
  WithoutTemplatesTest() {
    for (const char* name : {"FadeScreen", "WarningPanel", "ServiceMessage"}) {
      // A bare rectangle takes the place of each template. The file can be loaded, but the
      // component that the framework looks for is not on it.
      WriteFile(fmt::format("resources/{}.yaml", name), "rect: {pin: Fill}\n");
    }
    WriteFile("resources/ProjectSettings.yaml", "first_scene_name: Quiet\n");
    AddScene("Quiet", "objects: []");
    AddScene("Next", "objects: []");
  }
};

TEST_F(WithoutTemplatesTest, TheGameGoesOnWithoutItsPanelsAndFade) {
  StartGame("Quiet");
  bool covered = false;
  ServiceFade::FadeScreen(1, 0.5f, [&] { covered = true; });
  // Checked without running a frame: with no fade to wait for, the callback is called inside
  // FadeScreen, so code that continues from it is not left hanging.
  EXPECT_TRUE(covered);
  EXPECT_FALSE(ServiceFade::agent());

  // Show returns a usable panel even here, so chained calls need no null check. Having no switch,
  // it answers with an empty optional.
  WarningPanel& panel = WarningPanel::Show("Nobody sees this", false).OnAccept(nullptr).SetToggle("Nor this");
  EXPECT_EQ(panel.TryGetToggleValue(), std::nullopt);
  panel.HideMessage();
  ServiceMessage::Show("Nor this line", 1);
  ServiceMessage::Hide();

  SceneManagement::SceneLoaderBase::SwitchToScene("Next");
  // The switch normally waits for the cover; without one it must still arrive and finish.
  EXPECT_TRUE(RunUntilScene("Next", 2));
  RunFrames(2);
  EXPECT_FALSE(SceneManagement::SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
