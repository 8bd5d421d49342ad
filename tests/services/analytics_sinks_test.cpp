/*
 * Checks what two analytics services receive for the same event. Start opens a bare scene on the
 * given platform, and the sinks then write one JSON record per line to a file each, which the
 * tests read back as text. The first service gets its values as strings in the order of their
 * keys; the second gets typed parameters in the order given, with long names and texts shortened.
 */
#include "engine/storage/files.h"
#include "framework/core/analytics_manager.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_sdk_log.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using namespace Zuv::AnalyticsLog;
using testing::HasSubstr;
using testing::Not;

class AnalyticsSinksTest : public GameTest {
 protected:
  void Start(Platform platform) {
    AddScene("Quiet", "objects: []");
    host().settings().platform = platform;
    StartGame("Quiet");
    RunFrames(2);
  }

  // A file that does not exist counts as nothing sent, so a test can ask before a sink has
  // written.
  static std::string Sent(const char* file) {
    const std::string path = Device::data_folder() + "/" + file;
    return Files::Exists(path) ? Files::Read(path) : "";
  }
  static std::string EngineSent() { return Sent("engine-analytics.txt"); }
  static std::string SdkSent() { return Sent("sdk-analytics.txt"); }
};

TEST_F(AnalyticsSinksTest, OnAPhoneTheStartAndEachScreenReachBothServicesOnce) {
  Start(Platform::Android);
  // The mode ends up in the screen's name, as the "_2" below, and must be set before the scene
  // loads, because the load is what logs the screen.
  AnalyticsManager::set_game_mode(2);
  ASSERT_TRUE(LoadScene("objects: []"));
  RunFrames(2);

  // These copies also serve as the starting point for the line counts at the end, which must grow
  // by one.
  const std::string engine = EngineSent(), sdk = SdkSent(), screen = scene() + "_2";
  EXPECT_THAT(engine, HasSubstr(R"({"event":"StartApplication"})"));
  EXPECT_THAT(engine, HasSubstr(R"({"event":"LogScreen","values":{"screen":")" + screen + R"("}})"));
  EXPECT_THAT(sdk, HasSubstr(R"({"event":"StartApplication"})"));
  EXPECT_THAT(sdk, HasSubstr(R"({"event":"screen_view","parameters":[{"screen_name":")" + screen +
                             R"("},{"screen_class":"game.scene"}]})"));
  // The sinks are attached once each, however often the entry points run.
  AnalyticsEngineLog::Subscrbe();
  // A handler attached twice would write "Once" twice and make the difference 2.
  AnalyticsSdkLog::Subscribe([](AnalyticsSdkLog::Handler handler) { AnalyticsManager::OnLogEvent() += handler; });
  AnalyticsManager::Log("Once");
  EXPECT_EQ(std::ranges::count(EngineSent(), '\n') - std::ranges::count(engine, '\n'), 1);
  EXPECT_EQ(std::ranges::count(SdkSent(), '\n') - std::ranges::count(sdk, '\n'), 1);
}

TEST_F(AnalyticsSinksTest, OnTheDesktopNothingIsSent) {
  Start(Platform::Desktop);
  AnalyticsManager::Log("Promo");
  EXPECT_EQ(EngineSent(), "");
  EXPECT_EQ(SdkSent(), "");
}

TEST_F(AnalyticsSinksTest, EachServiceGetsValuesInTheFormsItTakes) {
  Start(Platform::Android);
  struct Case {
    std::string name;
    AnalyticsManager::Fields fields;
    std::string engine, sdk;
  };
  // The second service takes names of up to 40 characters and texts of up to 100 without the
  // blanks in front: 45 letters become 40, and 3 blanks with 150 letters become 100 letters. The
  // first service gets both whole.
  const std::string long_name(45, 'n'), padded = "   " + std::string(150, 't');
  std::string cyrillic;
  for (int i = 0; i < 150; ++i) cyrillic += "ж";
  // The limit counts letters and not bytes. "ж" takes two bytes in UTF-8, so the cut falls at byte
  // 200 of 300.
  const std::string cut = cyrillic.substr(0, 100 * std::string_view("ж").size());
  const Case cases[] = {
      {"LogScreen",
       {{"message", "MainMenu_2"}},
       R"({"event":"LogScreen","values":{"screen":"MainMenu_2"}})",
       R"({"event":"screen_view","parameters":[{"screen_name":"MainMenu_2"},{"screen_class":"game.scene"}]})"},
      {long_name, {}, R"({"event":")" + long_name + R"("})", R"({"event":")" + std::string(40, 'n') + R"("})"},
      {"Promo",
       {{"message", "shop"}, {"price", 3.5}, {"count", int64_t{7}}},
       R"({"event":"Promo","values":{"count":"7","message":"shop","price":"3.5"}})",
       R"({"event":"Promo","parameters":[{"message":"shop"},{"price":3.5},{"count":7}]})"},
      {"Text",
       {{"message", padded}},
       R"({"event":"Text","values":{"message":")" + padded + R"("}})",
       R"({"event":"Text","parameters":[{"message":")" + std::string(100, 't') + R"("}]})"},
      {"Cyrillic",
       {{"message", cyrillic}},
       R"({"event":"Cyrillic","values":{"message":")" + cyrillic + R"("}})",
       R"({"event":"Cyrillic","parameters":[{"message":")" + cut + R"("}]})"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    AnalyticsEngineLog::Log(each.name, each.fields);
    AnalyticsSdkLog::Log(each.name, each.fields);
    // The line break pins the end of the record, so anything added after it would fail.
    EXPECT_THAT(EngineSent(), HasSubstr(each.engine + "\n"));
    EXPECT_THAT(SdkSent(), HasSubstr(each.sdk + "\n"));
  }
}

// A screen event needs a "message" to name the screen, so both sinks refuse one without it. The
// count of 1 << 40 is more than 32 bits hold, and the second sink refuses that: three errors in
// all.
TEST_F(AnalyticsSinksTest, AnEventThatCannotBeSentIsLoggedAndDropped) {
  Start(Platform::Android);
  AnalyticsEngineLog::Log("LogScreen", {{"where", "Quiet"}});
  AnalyticsSdkLog::Log("LogScreen", {{"where", "Quiet"}});
  AnalyticsSdkLog::Log("Huge", {{"count", int64_t{1} << 40}});
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_THAT(EngineSent(), Not(HasSubstr("where")));
  EXPECT_THAT(SdkSent(), Not(HasSubstr("where")));
  EXPECT_THAT(SdkSent(), Not(HasSubstr("Huge")));
}

}  // namespace
