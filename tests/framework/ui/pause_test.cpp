/*
 * Runs small scenes, written as inline YAML, through the game loop and checks what a pause and the
 * Escape key do to them. Each test starts one of the scenes that the fixture registers, feeds it
 * keys, taps or the app's leaving and returning, and lets simulated time pass. It then reads the
 * shared static state of PauseManager, Time, WarningPanel or the scene loader. The steps in a test
 * build on one another, so their order matters.
 */
#include "engine/animation/tweens.h"
#include "framework/core/ads_interop.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/pause_manager.h"
#include "framework/ui/warning_panel.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using ADS::Core::AdsInterop;
using testing::ElementsAre;

// A scene with a box to move, and a pause panel over it that Escape opens.
class PauseTest : public GameTest {
 protected:
  PauseTest() {
    AddScene("Paused", R"(
objects:
  - {name: Box}
  - name: Menu
    components: {Canvas: {}}
    children:
      - name: PauseRoot
        rect: {pin: Fill}
        components: {PausePanel: {pannel: Panel, blocker: Blocker}}
        children:
          - {name: Blocker, rect: {pin: Fill}, components: {UiImage: {color: "#4a2c3a80"}}}
          - {name: Panel, rect: {size: [600, 400]}, components: {UiImage: {color: "#fff1d6"}}}
)");
    AddScene("WithBack", "objects: [{name: Back, components: {SwitchBackToScene: {sceneName: Next}}}]");
    AddScene("WithQuit", "objects: [{name: Quit, components: {QuitMenu: {}}}]");
    AddScene("Next", "objects: []");
  }

  // Looks among inactive objects too, because the panel is switched off once it has closed.
  static float PanelScale() { return RequireObject("Panel", Among::All)->local_scale().x; }
};

TEST_F(PauseTest, ThePauseStopsGameTimeAndTweensWhileThePanelStillMoves) {
  StartGame("Paused");
  const Ref<SceneObject> box = RequireObject("Box");
  // At an even 10 units a second the box is near 2.5 when the pause comes, and the 0.75 s it still
  // needs fits into the last second of the test.
  tween::MoveX(box, 10, 1).SetEase(Ease::Linear);
  RunSeconds(0.25f);
  PressKey(Key::Escape);
  // Both baselines are read after the key press, so movement from before the pause took hold is
  // not counted against it.
  const float x = box->position().x;
  const double game_time = Time::now();
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(Time::scale(), 0);
  RunSeconds(0.1f);
  // The two bounds catch a panel that snaps open as well as one that the zero time scale has
  // frozen.
  EXPECT_GT(PanelScale(), 0.2f);
  EXPECT_LT(PanelScale(), 0.8f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_EQ(box->position().x, x);
  EXPECT_EQ(Time::now(), game_time);

  // Whoever raises the time scale meanwhile is overruled at the next fixed step.
  Time::set_scale(1);
  RunFrames(3);
  EXPECT_EQ(Time::scale(), 0);

  // A point near the screen's corner falls on the full-size Blocker, clear of the Panel.
  Tap(Vec2(30, 30));
  EXPECT_FALSE(PauseManager::IsPaused());
  // The pause ends at once, but the panel needs a moment to close before it is switched off.
  RunSeconds(0.3f);
  EXPECT_FALSE(RequireObject("Panel", Among::All)->active());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(box->position().x, 10);
}

TEST_F(PauseTest, TheAppsOwnPauseEndsOnItsReturnUnlessThePlayerPaused) {
  StartGame("Next");
  std::vector<bool> told;
  PauseManager::OnPause += [&](bool paused) { told.push_back(paused); };

  Drive("away");
  EXPECT_TRUE(PauseManager::IsPaused());
  Drive("back");
  EXPECT_FALSE(PauseManager::IsPaused());

  PauseManager::SetPause(true);
  // Repeating the same state tells the listeners nothing new.
  PauseManager::SetPause(true);
  Drive("away");
  Drive("back");
  EXPECT_TRUE(PauseManager::IsPaused());
  PauseManager::SetPause(false);

  // An ad sends the app away without a pause; but a return always lifts a pause of the app's own, even when an
  // ad has come up meanwhile.
  AdsInterop::set_isFullscreenAdVisible(true);
  Drive("away");
  EXPECT_FALSE(PauseManager::IsPaused());
  Drive("back");
  AdsInterop::set_isFullscreenAdVisible(false);
  Drive("away");
  AdsInterop::set_isFullscreenAdVisible(true);
  Drive("back");
  EXPECT_FALSE(PauseManager::IsPaused());
  AdsInterop::set_isFullscreenAdVisible(false);
  // One pair comes from the first trip away, one from the player's pause, which the second trip
  // does not touch, and one from the trip during which the ad came up. The trip with the ad
  // already showing adds nothing.
  EXPECT_THAT(told, ElementsAre(true, false, true, false, true, false));
}

TEST_F(PauseTest, EscapeLeadsBackOnceAndNotDuringATransition) {
  StartGame("WithBack");
  PressKey(Key::Escape);
  // Two frames on, the change of scene is still under way, so the second Escape must neither start
  // another nor log an error.
  RunFrames(2);
  PressKey(Key::Escape);
  EXPECT_TRUE(RunUntilScene("Next"));
  RunSeconds(1);
  EXPECT_FALSE(SceneManagement::SceneLoaderBase::IsLoadingLevel());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PauseTest, EscapeAsksWhetherToQuitAndEscapeAgainTakesTheQuestionBack) {
  host().settings().locale = "ru_RU";
  StartGame("WithQuit");
  PressKey(Key::Escape);
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(TextOf("Message"), "Выйти из игры?");
  PressKey(Key::Escape);
  EXPECT_FALSE(WarningPanel::IsShown());
  // Straight after the question closes, Escape does not bring it back; 0.6 s later it does.
  PressKey(Key::Escape);
  EXPECT_FALSE(WarningPanel::IsShown());
  RunSeconds(0.6f);
  PressKey(Key::Escape);
  EXPECT_TRUE(WarningPanel::IsShown());
  RunSeconds(0.5f);
  Tap("Yes");
  EXPECT_TRUE(Device::quit_requested());
}

}  // namespace
