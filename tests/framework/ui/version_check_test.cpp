/*
 * Runs the game's check for a newer version against a local web server that plays the store. The
 * fixture points the settings at that server, and Check restarts the game so that its start
 * triggers the check. The tests then look at the requests the server got, the question on the
 * screen and the version kept in the preferences. Preferences outlive a restart, so successive
 * checks in one test build on each other.
 */
#include "engine/storage/preferences.h"
#include "framework/ui/warning_panel.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace {

using namespace Zuv;
using testing::HasSubstr;

// The store's page of an app, with the version where the store puts it.
std::string StorePage(std::string_view version) {
  return fmt::format(
             R"(<html><div class="label">Current Version</div><div>>Current Version<</div><span class="v">{}</span>{})",
             version, std::string(200, ' ')) +
         "</html>";
}

// An Android phone whose store is a server on loopback.
class VersionCheckTest : public GameTest {
 protected:
  // Platform, certificate and store address must be in place before the game starts, since the
  // check runs at its start.
  VersionCheckTest() {
    host().settings().platform = Platform::Android;
    host().settings().app_version = "1.0.4";
    host().settings().trusted_certificates = server.certificate_file();
    WriteFile("resources/ProjectSettings.yaml",
              fmt::format("first_scene_name: Quiet\nstore_details_url: '{}'\n", server.address("/details?id=")));
    AddScene("Quiet", "objects: []");
  }

  // Starts the game, and waits until the check is done.
  void Check() {
    RestartGame("Quiet");
    RunSeconds(1);
  }
  static std::string Known() { return Preferences::GetString("requereVersionUpdateStr"); }

  WebServer server;
  const std::string page = "/details?id=example.zuv.bruloholiday&hl=en";
};

TEST_F(VersionCheckTest, ANewerVersionAsksForAnUpdateThatCanBePutOffForTwoWeeks) {
  server.Serve(page, {StorePage("1.0.5")});
  Check();
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_THAT(server.requests()[0].head, HasSubstr("User-Agent: Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US;"));
  EXPECT_EQ(Known(), "1.0.5");
  const std::string first_seen = Preferences::GetString("dateFirstRequereUpdate");
  EXPECT_FALSE(first_seen.empty());
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(TextOf("Title"), "Update is available!");
  // While the update can still be put off, refusing just closes the question.
  Tap("No");
  RunSeconds(1);
  EXPECT_FALSE(WarningPanel::IsShown());

  // The same day: no download, the same question.
  Check();
  // The server's count runs on over restarts, so a total of 1 means that this check asked for
  // nothing and used the stored version.
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_TRUE(WarningPanel::IsShown());

  // Two weeks on, the first sighting stands, and putting it off means leaving.
  host().SkipDays(15);
  Check();
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(Preferences::GetString("dateFirstRequereUpdate"), first_seen);
  Tap("No");
  EXPECT_TRUE(Device::quit_requested());
  // Refusing now asks the app to quit and leaves the question standing.
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(VersionCheckTest, AnyPageEndsTheCheckAndOnlyAReadableOneKeepsWhatIsKnown) {
  // An empty `known_after` means that the page wiped the stored version; "1.0.5" means that it
  // left it alone.
  struct Case {
    WebServer::Page page;
    const char* known_after;  // starting from a known update to 1.0.5
  };
  // Many of the pages below end soon after this label or fill the space behind it, so the reader
  // has to cope with the text running out.
  const std::string label = ">Current Version<";
  const Case cases[] = {
      {{StorePage("1.0.4")}, ""},
      {{StorePage("1.0.10")}, "1.0.5"},
      {{StorePage("1.x.5")}, "1.0.5"},
      {{StorePage("1.23")}, "1.23"},
      {{""}, ""},
      {{label}, ""},
      {{"x" + label + ">"}, "1.0.5"},
      {{"x" + label + std::string(119, '>')}, "1.0.5"},
      {{"x" + label + std::string(120, '>')}, "1.0.5"},
      {{"x" + label + std::string(119, ' ') + ">"}, "1.0.5"},
      {{"x" + label + ">1.0.5" + std::string(200, ' ')}, "1.0.5"},
      {{"x" + label + std::string(130, 'a')}, ""},
      {{StorePage("1.0.6"), 500}, ""},
      {{.body = StorePage("1.0.6"), .cut_short = true}, ""},
  };
  for (const Case& each : cases) {
    Preferences::SetString("requereVersionUpdateStr", "1.0.5");
    // Without this, a check on the same day would skip the download and the page under test would
    // go unread.
    Preferences::Delete("dateVersLastCheck");
    server.Serve(page, each.page);
    Check();
    EXPECT_EQ(Known(), each.known_after) << each.page.body.substr(0, 40) << " " << each.page.status;
    // Clears the collected errors between pages; whether a page logs one is not part of this test.
    TakeErrors();
  }
}

TEST_F(VersionCheckTest, OnlyAndroidChecks) {
  for (const Platform platform : {Platform::Desktop, Platform::Ios, Platform::Editor}) {
    host().settings().platform = platform;
    // The page does offer a newer version, so the silence comes from the platform and not from a
    // lack of news.
    server.Serve(page, {StorePage("1.0.5")});
    Check();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

}  // namespace
