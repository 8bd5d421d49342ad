/*
 * Checks what the app learns about its device and asks of it: links, platform, network, language,
 * picture size, chance and life cycle. Most tests change the host's settings and then read the
 * same facts through Device or Screen. Restarting the app within a test shows what begins afresh
 * and what has been saved.
 */
#include "engine/device/device.h"

#include "engine/device/screen.h"
#include "engine/device/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAndMarketLinksOpen) {
  // The right beginning is not enough: a bare scheme, a space or a line break is refused too.
  for (const char* link : {"", "file:///etc/passwd", "javascript://x", "--help", "https://", "shop.example",
                           "https://a.example/ ; reboot", "https://a.example/\nb"}) {
    EXPECT_FALSE(Device::OpenLink(link)) << link;
  }
  EXPECT_TRUE(Device::OpenLink("https://a.example/?b=1&c=$(d)"));
  EXPECT_TRUE(Device::OpenLink("market://details?id=x"));
  EXPECT_THAT(host().opened_links(), ElementsAre("https://a.example/?b=1&c=$(d)", "market://details?id=x"));
}

TEST_F(DeviceTest, ItsFactsComeFromTheHostAndTheDesktopHasNoNetwork) {
  using enum Platform;
  using enum Reachability;
  // The host's answer is paired with what the app sees; on Desktop a local network is still
  // reported as none.
  const struct {
    Platform platform;
    Reachability host, seen;
    bool mobile, editor;
  } cases[] = {{Desktop, LocalNetwork, None, false, false},
               {Android, CarrierData, CarrierData, true, false},
               {Ios, None, None, true, false},
               {Editor, LocalNetwork, LocalNetwork, false, true}};
  for (const auto& each : cases) {
    host().settings().platform = each.platform;
    host().set_reachability(each.host);
    EXPECT_EQ(Device::platform(), each.platform);
    EXPECT_EQ(Device::reachability(), each.seen) << EnumName(each.platform);
    EXPECT_EQ(Device::is_mobile(), each.mobile) << EnumName(each.platform);
    EXPECT_EQ(Device::is_editor(), each.editor) << EnumName(each.platform);
    if (each.seen == None) {
      // Without a network the request has failed as soon as it is made, with no frame run in
      // between.
      const WebRequest request("https://127.0.0.1:1/");
      EXPECT_TRUE(request.done() && request.failed()) << EnumName(each.platform);
    }
  }

  Screen::set_sleep_timeout(Screen::kNeverSleep);
  EXPECT_TRUE(host().screen_kept_awake());
  Screen::set_sleep_timeout(30);
  EXPECT_EQ(Screen::sleep_timeout(), 30);
  EXPECT_FALSE(host().screen_kept_awake());

  EXPECT_FALSE(Device::quit_requested());
  Device::Quit();
  EXPECT_TRUE(Device::quit_requested());
  RestartApp();
  EXPECT_FALSE(Device::quit_requested());
}

TEST_F(DeviceTest, TheLanguageFollowsTheLocale) {
  using enum SystemLanguage;
  // The first language of a list counts, and region, encoding and variant are passed over. "C" and
  // an empty locale give English, a language without a value of its own Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ru_RU.UTF-8", Russian}, {"uk:ru:en", Ukrainian},     {"C.UTF-8", English}, {"", English},
      {"fil_PH", Filipino},     {"ca_ES@valencia", Catalan}, {"hu_HU", Unknown}};
  for (const auto& [locale, language] : cases) {
    host().settings().locale = locale;
    EXPECT_EQ(Device::language(), language) << locale;
  }
}

TEST_F(DeviceTest, ThePictureKeepsItsScenesAspectWithinTheLimits) {
  ASSERT_TRUE(LoadScene("objects: []"));
  host().ResizeWindow(1000, 1000);
  // The scene was loaded before the resize and keeps 16:9: 1000 * 9 / 16 = 562.5, rounded to 563.
  EXPECT_EQ(Screen::size(), Vec2(1000, 563));
  ASSERT_TRUE(LoadScene("objects: []"));
  // Loaded anew, the scene would take the square shape of the window, but is held at 4:3.
  EXPECT_EQ(Screen::size(), Vec2(1000, 750));
  // Bars of 125 lie above and below the picture. Its y runs upwards and the window's downwards, so
  // the lower left corner is at 1000 - 125 = 875.
  EXPECT_EQ(Screen::ToWindow({0, 0}), Vec2(0, 875));

  host().ResizeWindow(3000, 900);
  ASSERT_TRUE(LoadScene("objects: []"));
  EXPECT_EQ(Screen::size(), Vec2(1950, 900));
  host().set_safe_area({600, 0, 2400, 900});
  // The picture is 1950 wide in a window of 3000, so it starts at 525: 600 - 525 = 75 and 2400 -
  // 525 = 1875.
  EXPECT_EQ(Screen::safe_area(), (Rect{75, 0, 1875, 900}));
}

TEST_F(DeviceTest, TheSameSeedGivesTheSameChance) {
  const auto throws = [this](std::uint64_t seed) {
    host().settings().seed = seed;
    // The seed is set first, so that the restarted app begins its chance from it.
    RestartApp();
    return std::pair(Random::Int(0, 1 << 30), Dice().Next());
  };
  EXPECT_EQ(throws(7), throws(7));
  EXPECT_NE(throws(7), throws(8));
}

// Writes down in the preferences what the app tells it.
class Diary : public Component {
 public:
  void OnFrame() override { Note("frame"); }
  void OnAppFocused(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnAppPaused(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
  void OnDestroyed() override { Note("end"); }

 private:
  static void Note(const std::string& word) {
    // Kept in the preferences because they outlast both the component and the app, so even the
    // words of the ending can be read.
    Preferences::SetString("diary", Preferences::GetString("diary") + word + " ");
  }
};

TEST_F(DeviceTest, TheBackgroundHoldsFramesAndBothItAndQuittingSave) {
  SceneObject::Create("Diary")->Add<Diary>();
  const std::int64_t start = Device::utc_milliseconds();
  running_app().set_in_background(true);
  // Telling it twice must not add a second "blur pause".
  running_app().set_in_background(true);
  EXPECT_THAT(Files::Read(Device::data_folder() + "/preferences.json"), testing::HasSubstr("blur pause "));
  RunSeconds(2);
  // No frame ran, so the app's clock stands still while the device's goes on by the full two
  // seconds.
  EXPECT_EQ(Time::real_now(), 0);
  EXPECT_EQ(Device::utc_milliseconds() - start, 2000);

  running_app().set_in_background(false);
  RunFrames();
  RestartApp();
  // The single frame after the return is the only one noted, and quitting comes before the
  // component's end.
  EXPECT_EQ(Preferences::GetString("diary"), "blur pause resume focus frame quit end ");
}

}  // namespace
