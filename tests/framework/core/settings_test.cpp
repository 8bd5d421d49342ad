/*
 * Runs a real game on small scenes and checks the project settings, the store links and the
 * quality menu from outside. A test puts its state in place first, as a settings file, a host
 * value or a preference, and then starts the game. A further start in the same test shows what is
 * read anew and what outlasts a run. Where errors are expected, TakeErrors is compared with them
 * before the next phase, so that each start answers for its own messages.
 */
#include "engine/graphics/quality.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/application_info.h"
#include "framework/core/awake_static.h"
#include "framework/core/const_settings.h"
#include "framework/core/quality_settings_menu.h"
#include "framework/core/zuv_settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using Localization::Language;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public GameTest {
 protected:
  SettingsTest() { AddScene("Quiet", "objects: []"); }
};

// The shipped quality menu on a canvas of its own.
class QualityMenuTest : public GameTest {
 protected:
  // The menu is placed inactive, so a test can change preferences or levels before it wakes.
  QualityMenuTest() {
    AddScene(
        "Menu",
        "objects: [{components: {Canvas: {}}, children: [{template: scenes/common/quality-menu, active: false}]}]");
  }

  // Starts with the menu closed, and opens it.
  void Open(const std::function<void()>& before = [] {}) {
    // The hook runs after the game has started and before the menu wakes. Levels replaced in it
    // are therefore the ones that the menu finds when it opens.
    RestartGame("Menu");
    before();
    // An inactive object is found only when the search covers all objects, hence Among::All.
    FindObject("QualityMenu", Among::All)->set_active(true);
    RunFrames();
  }
  // The fallback of -100 differs from every level expected here, so a preference that was never
  // written cannot pass for a stored level.
  static int Stored() { return Preferences::GetInt(Zuv::QualitySettingsMenu::kLevelPref, -100); }
  // The right anchor of the fill is the filled share of the bar, from 0 for empty to 1 for full.
  static float Filled() { return Require<UiRect>("QualityFill")->anchors().max.x; }
};

TEST_F(SettingsTest, TheShippedSettingsStartAtTheAgeChoiceInEnglishOrRussian) {
  StartGame("Quiet");
  const ZuvSettingsData& settings = ZuvSettings::settings();
  EXPECT_EQ(settings.first_scene_name, "ButtonMenu");
  EXPECT_THAT(settings.available_languages, ElementsAre(Language::English, Language::Russian));
  EXPECT_EQ(settings.locale_text_format, Localization::TextFormat::JsonSingleRoot);
  EXPECT_EQ(settings.click_btn_sound, "Button - Click");
  // The settings hold the bare clip name, without folder or extension. This ties that name to a
  // file that is really in the content.
  EXPECT_TRUE(Content::Exists("resources/Sounds/NonLanguage/Button - Click.opus"));
  EXPECT_FLOAT_EQ(settings.transition_duration, 0.5f);
  // Addresses are for the publisher to fill in; none is shipped.
  for (const std::string* address :
       {&settings.android_policy_url, &settings.ios_policy_url, &settings.android_terms_url, &settings.ios_terms_url}) {
    EXPECT_EQ(*address, "");
  }
  for (const std::string* host :
       {&settings.store_details_url, &settings.ios_store_host, &settings.ios_short_link_domain}) {
    EXPECT_THAT(*host, testing::AnyOf(testing::IsEmpty(), HasSubstr(".example")));
  }
}

TEST_F(SettingsTest, WithoutSettingsTheDefaultsHoldAndTheGuardStaysOpen) {
  // With the start-up switch off, the entry points that come once the settings are read do nothing.
  WriteFile("resources/ProjectSettings.yaml", "static_awake_initialization: false\n");
  StartGame("Quiet");
  EXPECT_FALSE(*AwakeStatic::enabled);
  // While the guard is closed, Done leaves by an exception instead of returning, so whatever
  // follows it in an entry point is not run.
  EXPECT_THROW(AwakeStatic::Done(), AwakeStatic::SkipAwakeStatic);
  // The count is only bounded from below, but every message must be exactly this one, so an error
  // of another kind fails the test.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(testing::Ge(5)), testing::Each("by Zuv Settings.")));

  // Settings that cannot be read count as none.
  WriteFile("resources/ProjectSettings.yaml", "first_scene_name: [\n");
  // The list in the file is never closed, so the whole file fails to parse. The first scene is
  // then MainMenu and not the shipped ButtonMenu, and the guard is open because the switch written
  // earlier has been overwritten.
  RestartGame("Quiet");
  EXPECT_EQ(SceneManagement::SceneLoaderBase::first_scene(), "MainMenu");
  EXPECT_THAT(ZuvSettings::settings().android_policy_url, testing::EndsWith("/privacy_policy_app.html"));
  EXPECT_THAT(ZuvSettings::settings().android_terms_url, testing::EndsWith("/terms_of_use_app.html"));
  EXPECT_TRUE(*AwakeStatic::enabled);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ProjectSettings.yaml")));
}

TEST_F(SettingsTest, PathsHaveAVersionFolderOnlyWhenTheSettingsAskForOne) {
  // An empty file gives no folder, 0 stands for the app's own version number, and any other
  // number, such as 7, is used as it is.
  const std::string own = std::to_string(ConstSettings::GetVersionNumber(host().settings().app_version));
  const std::pair<const char*, std::string> cases[] = {
      {"", ""}, {"custom_global_assets_version: 0", own}, {"custom_global_assets_version: 7", "7"}};
  for (const auto& [line, folder] : cases) {
    WriteFile("resources/ProjectSettings.yaml", fmt::format("{}\n", line));
    RestartGame("Quiet");
    EXPECT_EQ(ZuvSettings::settings().global_assets_version_folder(), folder) << line;
  }
  // GetVersionNumber gives 1 for a version it cannot read. If the app's own number were 1 as well,
  // the case with 0 would pass even when reading the version had failed.
  EXPECT_NE(own, "1");
}

TEST_F(SettingsTest, TheStoreLinksFollowThePlatformAndTheAppsOwnRecord) {
  // The parts are joined as digits, not weighted: 1.0.5 becomes 105 and 1.2.10 becomes 1210.
  EXPECT_EQ(ConstSettings::GetVersionNumber("1.0.5"), 105u);
  EXPECT_EQ(ConstSettings::GetVersionNumber("1.2.10"), 1210u);
  // Text without digits and a number too large for 32 bits, here twelve nines once the dot is
  // dropped, both give 1.
  for (const char* odd : {"", "beta", "99999999999.9"}) EXPECT_EQ(ConstSettings::GetVersionNumber(odd), 1u) << odd;

  host().settings().platform = Platform::Android;
  StartGame("Quiet");
  EXPECT_EQ(ConstSettings::GetUTMLink("example.zuv.bruloholiday", "", "", "", ""),
            "market://details?id=example.zuv.bruloholiday");
  // The campaign text is percent-encoded, %3D for the equals sign and %26 for the ampersand, so
  // that it stays a single referrer parameter instead of splitting into several.
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=example.zuv.bruloholiday&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzuv_referral");
  ASSERT_TRUE(ApplicationInfo::GetCurrent());
  EXPECT_EQ(ApplicationInfo::GetCurrent()->bundleId, "example.zuv.bruloholiday");

  // A broken cache file is passed over for the shipped record.
  host().settings().platform = Platform::Ios;
  RestartGame("Quiet");
  // The file is written after the start and its error still appears, so the record is read when it
  // is asked for and not during start-up.
  Files::Write(Device::cache_folder() + "/AppStoreInfo.json", "{\"trackId\": ");
  ASSERT_TRUE(ApplicationInfo::GetCurrent());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Read AppStore Info from Cache")));
  // The shipped record has no store id yet, so there is no link to open.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("ConstSettings: GetMarketURL( app_alias ) is empty"));

  // A new start comes before the good file is written, so that the record already taken above is
  // not what answers next.
  RestartGame("Quiet");
  Files::Write(Device::cache_folder() + "/AppStoreInfo.json",
               R"({"trackId": 4242, "bundleId": "example.zuv.bruloholiday"})");
  // On this platform the alias is the numeric trackId turned into text, while the Android link
  // above is built on the bundle id.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "4242");
  EXPECT_EQ(ConstSettings::GetMarketURL("4242"), "https://apps.store.example/us/app/id4242");

  host().settings().platform = Platform::Desktop;
  RestartGame("Quiet");
  EXPECT_EQ(ConstSettings::GetMarketURL("example.zuv.bruloholiday"), "");
}

TEST_F(QualityMenuTest, TheMenuShowsAndKeepsTheChoiceAndThePictureTurnsToItWhenItCloses) {
  // Stored before the start, because the level has to be in force as soon as the game is up. Level
  // 1 is the middle one of Low, Medium and High.
  Preferences::SetInt(QualitySettingsMenu::kLevelPref, 1);
  Open();
  const Ref<QualitySettingsMenu> menu = Require<QualitySettingsMenu>("QualityMenu");
  // The stored level holds at once, without remaking what is drawn already.
  EXPECT_EQ(Quality::level(), 1);
  EXPECT_EQ(Quality::redraws(), 0);
  // The count is the highest index, so three levels give 2. The bar shows the target divided by
  // it, and level 1 fills 1/2.
  EXPECT_EQ(menu->levelCount(), 2);
  EXPECT_EQ(TextOf("QualityName"), "Medium");
  EXPECT_FLOAT_EQ(Filled(), 0.5f);
  EXPECT_FLOAT_EQ(Require<UiRect>("QualityFill")->anchors().max.y, 1);

  struct Step {
    const char* button;
    int level;
    const char* name;
    float filled;
  };
  // A tap beyond either end changes nothing.
  for (const Step& step :
       {Step{"QualityUp", 2, "High", 1}, Step{"QualityUp", 2, "High", 1}, Step{"QualityDown", 1, "Medium", 0.5f},
        Step{"QualityDown", 0, "Low", 0}, Step{"QualityDown", 0, "Low", 0}}) {
    Tap(step.button);
    EXPECT_EQ(menu->targetLevel(), step.level) << step.button;
    EXPECT_EQ(TextOf("QualityName"), step.name);
    EXPECT_FLOAT_EQ(Filled(), step.filled);
    EXPECT_EQ(Stored(), step.level);
  }
  // The taps moved the target and the preference to 0, yet the picture still has level 1. The new
  // level is applied only when the menu is closed.
  EXPECT_EQ(Quality::level(), 1);

  FindObject("QualityMenu")->set_active(false);
  EXPECT_EQ(Quality::level(), 0);
  // Five taps cost one redraw, since only the final level is applied.
  EXPECT_EQ(Quality::redraws(), 1);
  // The choice outlasts the run.
  Open();
  EXPECT_EQ(Quality::level(), 0);
  EXPECT_EQ(TextOf("QualityName"), "Low");
}

// Numbers outside the range go to the nearer end, 9 to 2 and -4 to 0. Text under the key is not
// looked up as a level name: "Low" gives the highest level, not level 0.
TEST_F(QualityMenuTest, AStoredLevelThatNoLevelHasIsTakenAsTheNearest) {
  struct Case {
    std::function<void()> store;
    int level;
  };
  const Case cases[] = {
      {[] { Preferences::SetInt(QualitySettingsMenu::kLevelPref, 9); }, 2},
      {[] { Preferences::SetInt(QualitySettingsMenu::kLevelPref, -4); }, 0},
      {[] { Preferences::SetString(QualitySettingsMenu::kLevelPref, "Low"); }, 2},
  };
  for (const Case& each : cases) {
    each.store();
    Open();
    EXPECT_EQ(Quality::level(), each.level);
    // The corrected level is written back, so the bad value does not survive the first opening.
    EXPECT_EQ(Stored(), each.level);
    EXPECT_GE(Filled(), 0);
    EXPECT_LE(Filled(), 1);
  }
}

TEST_F(QualityMenuTest, WithASingleLevelTheBarIsFullAndTheButtonsDoNothing) {
  // The highest index is 0 here, and the share 0/0 has no value, so the bar has to be set to full
  // as a case of its own.
  Open([] { Quality::set_levels({{"Only", 1}}); });
  EXPECT_EQ(Require<QualitySettingsMenu>("QualityMenu")->levelCount(), 0);
  for (const char* button : {"QualityUp", "QualityDown"}) {
    Tap(button);
    EXPECT_EQ(TextOf("QualityName"), "Only");
    EXPECT_FLOAT_EQ(Filled(), 1);
    EXPECT_EQ(Stored(), 0);
  }
}

}  // namespace
