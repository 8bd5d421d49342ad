/*
 * Checks how the ad for another app is put together from store pages, and what takes its place
 * when they cannot be read. A local web server plays the store. The path leads from the developer
 * page to the first app's link, then to that app's page or lookup record, and the result is kept
 * in a cache file. Start restarts the game and returns the content it ended with; between starts
 * the tests swap the served pages and skip days, because a fresh cache keeps the store from being
 * asked. The last tests call the page parsing directly.
 */
#include "services/store/last_page_ad.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/store/store_pages.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace {

using namespace Zuv;
using AppStore::StorePages;
using testing::HasSubstr;

constexpr std::string_view kTarget = "example.zuv.sandcastle";

// A developer page, with the link to the first app where the store puts it: past the first 190,000 bytes.
std::string DeveloperPage(std::string_view link = R"(<a href="/store/apps/details?id=example.zuv.sandcastle">)") {
  // The link begins at byte 195,000, and the blanks behind it bring the page to more than 225,000
  // bytes.
  return std::string(195'000, ' ') + std::string(link) + std::string(30'000, ' ');
}

// Holds the fields that the parser looks for. The encoded apostrophe in the name is there to be
// dropped: "Sand &#39;Castle" becomes the headline "Sand Castle".
std::string AppPage(std::string_view description) {
  return fmt::format(
      R"(<html><img src="https://img.example/icon.png" alt=""><h1 itemprop="name"><span>Sand &#39;Castle</span></h1>)"
      R"(<a href="/store/apps/dev?id=4242">Brulo</a><div data-screenshot-item-index="0"><img )"
      R"(srcset="https://img.example/shot.png 2x"></div><meta itemprop="description" content="{}">)"
      R"(<div>>Current Version<</div><span>1.2.3</span></html>)",
      description);
}

// An Android phone whose store is a server on loopback.
class LastPageAdTest : public GameTest {
 protected:
  // `server` is built before this body runs, so its certificate and address can go into the
  // settings here, ahead of the first start.
  LastPageAdTest() {
    host().settings().platform = Platform::Android;
    host().settings().trusted_certificates = server.certificate_file();
    WriteFile("resources/ProjectSettings.yaml",
              fmt::format("first_scene_name: Quiet\nandroid_store_origin: '{}'\n", server.address()));
    WriteFile(
        "resources/AndroidAppStoreInfo.json",
        R"({"trackName": "Brulo Holiday", "bundleId": "example.zuv.bruloholiday", "artistId": "store/apps/dev?id=4242"})");
    AddScene("Quiet", "objects: []");
    // 101 letters are one more than may stay whole, so the ad's text comes out as 95 letters and
    // three dots.
    server.Serve("/store/apps/details?id=example.zuv.sandcastle&hl=en", {AppPage(std::string(101, 'd'))});
  }

  // Starts the game and waits until the ads and their last page are there.
  LastPageAdInfo Start() {
    // Covers the five seconds until the manager is made and the reading after that. Without a
    // manager the caller gets an empty record, and its checks on the fields fail.
    RestartGame("Quiet");
    RunSeconds(7);
    const Ref<MediationManager>& manager = AdsManager::current();
    return manager ? manager->last_page : LastPageAdInfo{};
  }
  // Tells app pages from developer pages by "details", which a developer page's address does not
  // contain.
  int AppPageRequests() const {
    return static_cast<int>(std::ranges::count_if(server.requests(), [](const WebServer::Request& request) {
      return request.target.find("details") != std::string::npos;
    }));
  }

  WebServer server;
};

TEST_F(LastPageAdTest, TheFirstStartReadsTheStoreAndTheNextOneTheCache) {
  server.Serve("/store/apps/dev", {DeveloperPage()});
  const LastPageAdInfo first = Start();
  EXPECT_EQ(first.headline, "Sand Castle");
  EXPECT_EQ(first.adText, std::string(95, 'd') + "...");
  EXPECT_EQ(first.destinationURL,
            server.address("/store/apps/details?id=example.zuv.sandcastle&referrer=utm_source%3DZuvTargetAd%26utm_"
                           "medium%3Dzuv_lastpage%26utm_campaign%3D") +
                Device::app_id());
  EXPECT_EQ(first.imageURL, "https://img.example/shot.png");
  EXPECT_EQ(first.iconURL, "https://img.example/icon.png");
  EXPECT_THAT(server.requests().at(0).head, HasSubstr("User-Agent: Mozilla/5.0 (Windows; U; WindowsNT 5.1;"));
  EXPECT_TRUE(Files::Exists(LastPageAd::CachePath()));
  EXPECT_TRUE(Preferences::Has("LastPageAdTaregetUpdaeTime"));

  // Within two days the cache serves, and the store is not asked.
  const size_t asked = server.requests().size();
  // The skipped days add up: this one and the two below make three, so at the last start the cache
  // is past its two days and serves only because the phone is offline.
  host().SkipDays(1);
  const LastPageAdInfo second = Start();
  EXPECT_EQ(server.requests().size(), asked);
  EXPECT_EQ(second.destinationURL, first.destinationURL);
  EXPECT_EQ(second.headline, first.headline);

  // Later, offline, the cache serves too.
  host().SkipDays(2);
  host().set_reachability(Reachability::None);
  EXPECT_EQ(Start().destinationURL, first.destinationURL);
}

// The same bad pages are served twice: first with no cache, where the default must come out, and
// then after one good start, where the cached record must.
TEST_F(LastPageAdTest, ADeveloperPageThatCannotBeReadEndsInTheCacheOrTheDefault) {
  struct Case {
    std::string name;
    WebServer::Page page;
  };
  // A raw literal takes no escapes, so the two bytes, which never occur in UTF-8, stand in a plain
  // literal between two raw ones.
  std::string broken = DeveloperPage(R"(<a href="/store/apps/details?id=example.)"
                                     "\xff\xfe"
                                     R"(">)");
  // The pages fail for different reasons. 209,999 bytes are one short of the 210,000 that the
  // search window needs, and 9 << 20 makes 9,437,184 bytes. The last page has a good body, so its
  // status of 500 alone must stop it.
  const Case cases[] = {
      {"empty", {""}},
      {"shorter than its window", {std::string(209'999, ' ')}},
      {"cut in the middle", {DeveloperPage(), 200, "", true}},
      {"not UTF-8", {broken}},
      {"no closing quote", {DeveloperPage(R"(<a href="/store/apps/details?id=example.zuv.sandcastle)")}},
      {"an id that is not one", {DeveloperPage(R"(<a href="/store/apps/details?id=x&hl=en/../../evil">)")}},
      {"larger than a page may be", {std::string(9 << 20, 'x')}},
      {"a server error", {DeveloperPage(), 500}},
  };

  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.Serve("/store/apps/dev", each.page);
    EXPECT_EQ(Start().destinationURL, LastPageAd::DefaultContent().destinationURL);
  }
  // None of the bad pages gave an id that was good enough to ask the store for an app.
  EXPECT_EQ(AppPageRequests(), 0);

  server.Serve("/store/apps/dev", {DeveloperPage()});
  const std::string good = Start().destinationURL;
  ASSERT_THAT(good, HasSubstr(kTarget));
  const std::string cached = Files::Read(LastPageAd::CachePath());
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // After three days the cache no longer serves unasked, so the bad page is really fetched. The
    // failure must leave the file as it was, or the next round would have nothing to fall back on.
    host().SkipDays(3);
    server.Serve("/store/apps/dev", each.page);
    EXPECT_EQ(Start().destinationURL, good);
    EXPECT_EQ(Files::Read(LastPageAd::CachePath()), cached);
  }
}

TEST_F(LastPageAdTest, AnAppPageWithoutItsIconKeepsTheDefaultAndIsKeptForALook) {
  server.Serve("/store/apps/dev", {DeveloperPage()});
  server.Serve("/store/apps/details?id=example.zuv.sandcastle&hl=en", {"<html>no pictures here</html>"});
  EXPECT_EQ(Start().destinationURL, LastPageAd::DefaultContent().destinationURL);
  // The page goes to a file of its own and not to CachePath, so the next start does not take it
  // for a finished record.
  EXPECT_EQ(Files::Read(Device::cache_folder() + "/LastPageAdContent.data"), "<html>no pictures here</html>");
  EXPECT_FALSE(Files::Exists(LastPageAd::CachePath()));
}

// An iPhone, whose store answers with a developer page and a lookup record.
class IosLastPageAdTest : public LastPageAdTest {
 protected:
  // The base class has already set up an Android phone, so the platform and the settings file are
  // replaced here. One server plays both the store and the lookup, hence {0} twice.
  IosLastPageAdTest() {
    host().settings().platform = Platform::Ios;
    WriteFile(
        "resources/ProjectSettings.yaml",
        fmt::format("first_scene_name: Quiet\nios_store_origin: '{0}'\nios_lookup_origin: '{0}'\n", server.address()));
    WriteFile("resources/iOSAppStoreInfo.json",
              R"({"trackName": "Brulo Holiday", "trackId": "777", "artistId": "4242"})");
    server.Serve("/us/developer/id4242", {std::string(20'000, ' ') + server.address("/us/app/sand-castle/id555") +
                                          " &quot;targetId&quot;:&quot;555&quot;" + std::string(90'000, ' ')});
  }
  // The id goes in without quotes: "555" makes a JSON number, and a caller who wants a string
  // brings the quotes along.
  void Answer(std::string_view track_id) {
    server.Serve("/us/lookup", {fmt::format(R"({{"results":[{{"trackId":{},"bundleId":"example.zuv.sandcastle",)"
                                            R"("trackName":"Sand Castle","description":"Build it",)"
                                            R"("artworkUrl100":"https://img.example/icon.png"}}]}})",
                                            track_id)});
  }
};

TEST_F(IosLastPageAdTest, TheLookupRecordLeadsThroughTheShortLink) {
  Answer("555");
  const LastPageAdInfo content = Start();
  EXPECT_EQ(content.headline, "Sand Castle");
  // The id 555 of the advertised app opens the host name and fills `isi`, while the campaign is
  // 777, the trackId of the game that shows the ad.
  EXPECT_EQ(content.destinationURL, "https://555.links.brulo.example/?link=" + server.address("/us/app/id555") +
                                        "&ibi=example.zuv.sandcastle&isi=555&utm_source=ZuvTargetAd&utm_medium="
                                        "zuv_lastpage&utm_campaign=777&efr=1");
  EXPECT_EQ(server.requests().back().target, "/us/lookup?id=555");
}

TEST_F(IosLastPageAdTest, ARecordWhoseIdIsNotOneKeepsTheDefault) {
  Answer(R"("555/../x")");
  EXPECT_EQ(Start().destinationURL, LastPageAd::DefaultContent().destinationURL);
}

TEST_F(IosLastPageAdTest, ALookupAnswerThatIsNoJsonIsWarnedAboutAndEndsInTheCache) {
  Answer("555");
  // Fills the cache. Three days later the lookup is asked again, and this address must come back
  // although the answer cannot be read.
  const std::string good = Start().destinationURL;
  ASSERT_THAT(good, HasSubstr("isi=555"));
  host().SkipDays(3);
  server.Serve("/us/lookup", {"<html>Try again later</html>"});
  const size_t before = logged().size();
  EXPECT_EQ(Start().destinationURL, good);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("AppiOSLookup is empty")));
  EXPECT_THAT(std::vector(logged().begin() + before, logged().end()),
              testing::Contains(HasSubstr("Last Page Ad init failed: Target Application Info not loaded")));
}

TEST(StorePagesTest, ALargeAppPageIsSearchedOnlyInItsWindow) {
  const std::string inside = AppPage("inside");
  std::string page = std::string(220'000, ' ') + inside;
  // Both pages are 400,000 bytes long, this one by filling up and `late` as 371,000 + 29,000, so
  // only the place of the record decides whether it is found.
  page += std::string(400'000 - page.size(), ' ');
  const auto found = StorePages::ParseAndroidPage(page, {});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->description, "inside");
  EXPECT_EQ(found->version, "1.2.3");
  EXPECT_EQ(found->artistId, "store/apps/dev?id=4242");
  // The same record 29,000 bytes before the end lies outside the window.
  std::string late = std::string(371'000 - inside.size(), ' ') + inside + std::string(29'000, ' ');
  EXPECT_FALSE(StorePages::ParseAndroidPage(late, {}));
}

TEST(StorePagesTest, DescriptionsAreCutAtOneHundredCharacters) {
  EXPECT_EQ(StorePages::ShortDescription(std::string(100, 'a')), std::string(100, 'a'));
  EXPECT_EQ(StorePages::ShortDescription(std::string(101, 'a')), std::string(95, 'a') + "...");
  // Letters are counted and not bytes: 101 of them are 202 bytes, and the 95 that stay are 190.
  std::string cyrillic;
  for (int i = 0; i < 101; ++i) cyrillic += "ж";
  std::string short_cyrillic;
  for (int i = 0; i < 95; ++i) short_cyrillic += "ж";
  EXPECT_EQ(StorePages::ShortDescription(cyrillic), short_cyrillic + "...");
}

TEST(StorePagesTest, OnlyWellFormedUtf8ComesOut) {
  // Each byte that fits no character becomes U+FFFD, written EF BF BD: one for 0xff and two for
  // the unfinished E2 82. The literals are split because "b" would otherwise be read as one more
  // hex digit.
  EXPECT_EQ(StorePages::DecodeUtf8("a\xff"
                                   "b\xe2\x82"),
            "a\xef\xbf\xbd"
            "b\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_EQ(StorePages::DecodeUtf8("жёлтый €"), "жёлтый €");
}

}  // namespace
