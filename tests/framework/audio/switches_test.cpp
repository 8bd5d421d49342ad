/*
 * Checks the player's switches for sound and vibration from the touch on a toggle down to the
 * measured tone, the saved preference or the vibration record. Scenes are built as text before the
 * game starts, and the platform setting decides which toggles exist and whether the device
 * vibrates. RestartGame() separates what was saved from what lasted only for one run.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_toggle.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/vibration.h"
#include "platform/native/local_vibrator.h"
#include "support/sound_game_test.h"

namespace {

using namespace Zuv::Audio;
using testing::ElementsAre;
using testing::HasSubstr;

class SoundSwitchesTest : public SoundGameTest {
 protected:
  // A missing record reads as empty text, so a test can compare it before anything has vibrated.
  static std::string Vibrations() {
    const std::string file = Device::data_folder() + "/vibrations.txt";
    return Files::Exists(file) ? Files::Read(file) : "";
  }
};

TEST_F(SoundSwitchesTest, TogglesShowTheStateAndSwitchItByTouch) {
  std::string panel = "objects:\n- components: {Canvas: {}}\n  children:\n";
  int x = -500;
  for (const char* type : {"MusicDeprecated", "Sounds", "Vibro", "FX", "Music", "Voice"}) {
    panel += fmt::format(
        "  - {{name: {0}, rect: {{at: [{1}, 0]}}, components: {{UiImage: {{}}, UiToggle: {{}}, "
        "AudioToggle: {{ToggleType: {0}}}}}}}\n",
        type, x += 150);
  }
  AddScene("Panel", panel);
  Preferences::SetFloat("ZuvMainVolume", 0);
  Start("Panel");
  EXPECT_FALSE(FindObject("MusicDeprecated"));
  EXPECT_FALSE(FindObject("Vibro"));
  EXPECT_TRUE(Require<UiToggle>("Sounds")->on());
  EXPECT_NEAR(Level(kLongTone), 0, 0.01);
  Tap("Sounds");
  EXPECT_NEAR(Level(kLongTone), 0.3, kNear);
  Tap("Music");
  Tap("Voice");
  EXPECT_NEAR(Level(kLongTone), 0, 0.01);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::VOICE).IsMuted());
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).IsMuted());

  host().settings().platform = Platform::Android;
  RestartGame("Panel");
  RunFrames();
  EXPECT_FALSE(Require<UiToggle>("Sounds")->on());
  EXPECT_FALSE(Require<UiToggle>("Music")->on());
  Tap("Vibro");
  // The default of 1 makes the check fail if the tap saved nothing.
  EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
}

TEST_F(SoundSwitchesTest, AClickSoundsAndVibratesAlsoInThePause) {
  AddClip("Button - Click", kHighTone);
  AddScene("Panel",
           "objects: [{components: {Canvas: {}}, children: [{name: Button, rect: {}, "
           "components: {UiImage: {}, UiButton: {}, ButtonClickSound: {}}}]}]");
  host().settings().platform = Platform::Android;
  Start("Panel");
  AudioController::Pause(true);
  Tap("Button");
  EXPECT_NEAR(Level(kHighTone), 0.8, kNear);
  EXPECT_THAT(Vibrations(), HasSubstr("20 ms"));
}

TEST_F(SoundSwitchesTest, OnlyAndroidVibratesAndTheSwitchIsRemembered) {
  Start();
  Vibration::Vibrate(10);
  EXPECT_EQ(Vibrations(), "");
  host().settings().platform = Platform::Android;
  // The platform is looked up again at this call: the same game ignored the request for 10 ms
  // above.
  Vibration::Vibrate(20);
  Vibration::SetEnabled(false, true);
  RestartGame("Quiet");
  Vibration::Vibrate(30);
  // The expression must match the whole record, so it also proves that neither the 10 ms nor the
  // 30 ms request got through.
  EXPECT_THAT(Vibrations(), testing::MatchesRegex("at [0-9.]+ s: 20 ms\n"));
}

TEST_F(SoundSwitchesTest, AMissingOrFailingPlugInSwitchesVibrationOffForTheRun) {
  struct Failing : NativeClass {
    NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>&) override { FailNoMethod(method); }
  };
  host().settings().platform = Platform::Android;
  Start();
  // The first round installs no class at all, the second one whose methods all fail. The empty
  // pointer is typed so that both list elements have the same type.
  for (const auto& plug_in : {std::shared_ptr<Failing>(), std::make_shared<Failing>()}) {
    RestartGame("Quiet");
    ASSERT_TRUE(Vibration::IsEnabled());
    NativeBridge::Install(LocalVibrator::kClassName, plug_in);
    Vibration::Vibrate(20);
    // Asking for vibration again does not bring it back in this run; only the restart at the top
    // of the loop does.
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::IsEnabled());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("class not found!")));
}

}  // namespace
