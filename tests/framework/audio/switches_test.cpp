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
  static std::string Vibrations() {
    const std::string file = Device::data_folder() + "/vibrations.txt";
    return Files::Exists(file) ? Files::Read(file) : "";
  }
};

TEST_F(SoundSwitchesTest, OnlyAndroidVibratesAndTheSwitchIsRemembered) {
  Start();
  Vibration::Vibrate(10);
  EXPECT_EQ(Vibrations(), "");
  host().settings().platform = Platform::Android;
  Vibration::Vibrate(20);
  Vibration::SetEnabled(false, true);
  RestartGame("Quiet");
  Vibration::Vibrate(30);
  EXPECT_THAT(Vibrations(), testing::MatchesRegex("at [0-9.]+ s: 20 ms\n"));
}

TEST_F(SoundSwitchesTest, AMissingOrFailingPlugInSwitchesVibrationOffForTheRun) {
  struct Failing : NativeClass {
    NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>&) override { FailNoMethod(method); }
  };
  host().settings().platform = Platform::Android;
  Start();
  for (const auto& plug_in : {std::shared_ptr<Failing>(), std::make_shared<Failing>()}) {
    RestartGame("Quiet");
    ASSERT_TRUE(Vibration::IsEnabled());
    NativeBridge::Install(LocalVibrator::kClassName, plug_in);
    Vibration::Vibrate(20);
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::IsEnabled());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("class not found!")));
}

}  // namespace
