/*
 * Checks which analytics events reach a listener and which ad state changes are announced. Start()
 * picks the platform, restarts the game and then subscribes, so that the events sent from then on
 * collect in one list as readable text. The ad test listens to AdsInterop in the same way and
 * compares the order in which its events arrive.
 */
#include "engine/storage/preferences.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using ADS::AdTypeFlags;
using ADS::Core::AdsInterop;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public GameTest {
 protected:
  AnalyticsTest() {
    for (const char* name : {"Quiet", "MainMenu"}) AddScene(name, "objects: []");
  }

  // The platform is set before the restart so that the new run begins with it, and the
  // subscription follows the restart.
  void Start(Platform platform = Platform::Android) {
    host().settings().platform = platform;
    RestartGame("Quiet");
    AnalyticsManager::OnLogEvent() += [this](const std::string& name, const AnalyticsManager::Fields& fields) {
      // An event without fields is written as its bare name, one with fields as in "Promo
      // message:shop".
      sent.push_back(fields.empty() ? name : name + " " + AnalyticsManager::ConvertFieldsToString(fields));
    };
  }

  std::vector<std::string> sent;
};

TEST_F(AnalyticsTest, EventsReachTheSinksOnlyOnMobileAndWithNamesOfOneToFortyLetters) {
  Start();
  RunFrames(1);
  AnalyticsManager::Log(std::string(40, 'a'));
  // Names of 41 letters and of none are both refused with the same error, while 40 letters still
  // pass.
  AnalyticsManager::Log(std::string(41, 'a'));
  AnalyticsManager::Log("");
  AnalyticsManager::Log(AnalyticsEvents::Promo);
  AnalyticsManager::Log(AnalyticsEvents::Promo, "shop");
  EXPECT_THAT(sent, ElementsAre("StartApplication", std::string(40, 'a'), "Promo", "Promo message:shop"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Param names can be 1..40 characters long!"),
                                        HasSubstr("Param names can be 1..40 characters long!")));

  for (const Platform platform : {Platform::Desktop, Platform::Editor}) {
    sent.clear();
    Start(platform);
    RunFrames(1);
    AnalyticsManager::Log(AnalyticsEvents::Promo);
    EXPECT_THAT(sent, testing::IsEmpty());
  }
}

TEST_F(AnalyticsTest, EachNewSceneIsAScreenNamedWithTheGameMode) {
  Start();
  AnalyticsManager::set_game_mode(2);
  SceneManagement::SceneLoaderBase::SwitchToScene("MainMenu", 0);
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  AnalyticsManager::set_game_mode(0);
  AnalyticsManager::OnActiveSceneChanged("MainMenu", "Quiet");
  // A change to "None" sends nothing, so the last event is still the one for Quiet, which has no
  // suffix because the game mode is 0.
  AnalyticsManager::OnActiveSceneChanged("Quiet", "None");
  EXPECT_THAT(sent, testing::Contains("LogScreen message:MainMenu_2"));
  EXPECT_EQ(sent.back(), "LogScreen message:Quiet");
}

TEST_F(AnalyticsTest, TheAdStateTellsWhatChanged) {
  Start();
  std::vector<std::string> told;
  AdsInterop::OnFullscreenAdVisibilityChanged += [&](bool shown) { told.push_back(fmt::format("ad {}", shown)); };
  AdsInterop::OnMuteSoundsChanged += [&](bool mute) { told.push_back(fmt::format("mute {}", mute)); };
  AdsInterop::OnEnabledAdsChanged += [&](AdTypeFlags flags) { told.push_back(fmt::format("ads {}", int(flags))); };
  AdsInterop::set_isFullscreenAdVisible(false);
  // The visibility is announced each time it is set, even to the same value, whereas the mute
  // below is announced only when it changes.
  AdsInterop::set_isFullscreenAdVisible(false);
  AdsInterop::set_muteSounds(true);
  AdsInterop::set_muteSounds(true);
  // Starts from a wider saved set, so that the call has something to narrow: the two requested
  // flags make 3, which is returned, saved and announced.
  Preferences::SetInt("typesadsavailable", static_cast<int>(AdTypeFlags::Everything));
  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial, AdTypeFlags::None),
            AdTypeFlags::Small | AdTypeFlags::Interstitial);
  EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 3);
  EXPECT_THAT(told, ElementsAre("ad false", "ad false", "mute true", "ads 3"));
  EXPECT_TRUE(AdsInterop::AllowAdditionalAd());

  Start(Platform::Desktop);
  EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

}  // namespace
