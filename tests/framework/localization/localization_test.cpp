/*
 * Follows a text table from the settings that name it, through loading, parsing and caching, to
 * the label that shows it, and checks the choice of language and the voice clips on the way. The
 * first fixture keeps its tables in the content, the derived one serves them from a local web
 * server. Files, settings and host values must be in place before a start, since that is when they
 * take effect. Preferences and the cache folder outlast a restart, and several tests depend on
 * that.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_manager.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace {

using namespace Zuv::Localization;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The greeting goes into the JSON unescaped, so it must not contain quotes or backslashes.
std::string Table(std::string_view greeting) {
  return fmt::format(R"({{"data": [{{"key": "hello", "text": "{}"}}]}})", greeting);
}

// A game whose first scene is a label that says hello.
class LocalizationTest : public GameTest {
 protected:
  // The three labels tell the outcomes apart: Hello has a key in both tables, Unlisted has a key
  // in neither, and Old has no key at all. The text "authored" remains on Hello only when no table
  // was loaded.
  LocalizationTest() {
    UseSettings("");
    WriteFile("resources/LanguageText/Textenglish.json", Table("Hello"));
    WriteFile("resources/LanguageText/Textrussian.json", Table("Привет"));
    AddScene("InitScene", "objects: []");
    AddScene("Labels", R"(
objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Hello, components: {UiText: {text: authored}, LanguageTextKey: {text_key: hello}}}
      - {name: Unlisted, components: {UiText: {text: Play}, LanguageTextKey: {text_key: unlisted}}}
      - {name: Old, components: {UiText: {text: Play}, LanguageText: {}}}
)");
  }

  // Each call replaces the whole settings file, so anything set by an earlier call has to be
  // passed again. The extra text is added as top-level YAML lines.
  void UseSettings(std::string_view more, std::string_view format = "JsonSingleRoot") {
    WriteFile("resources/ProjectSettings.yaml",
              fmt::format("first_scene_name: Labels\nlocale_text_format: {}\n{}", format, more));
  }

  // Starts as the game does, and returns what the label says in the first frame that shows it.
  std::string GreetingAtStart() {
    // No frame is run between the arrival of the scene and the reading of the label, so a table
    // that came after the transition would be seen as the wrong text.
    RestartGame();
    EXPECT_TRUE(RunUntilScene("Labels"));
    return TextOf("Hello");
  }
};

TEST_F(LocalizationTest, TheFirstStartTakesTheNearestLanguageOnOffer) {
  struct Case {
    const char* locale;
    const char* offered;
    int stored;
    Language expected;
  };
  using enum Language;
  // Ukrainian goes to Russian, Catalan to Spanish where offered and otherwise to English,
  // Hungarian to English even though Russian is listed first, and German to French, the first on
  // offer, when English is absent. A stored 0, -1 or 9999 counts as no choice. A stored 15 is a
  // real language and is kept although it is not on offer.
  const Case cases[] = {
      {"ru_RU", "English, Russian", 0, Russian},  {"uk_UA", "English, Russian", 0, Russian},
      {"ca_ES", "English, Russian", 0, English},  {"ca_ES", "English, Spanish", 0, Spanish},
      {"hu_HU", "Russian, English", 0, English},  {"de_DE", "French, Russian", 0, French},
      {"ru_RU", "English, Russian", 15, German},  {"ru_RU", "English, Russian", 2, Russian},
      {"ru_RU", "English, Russian", -1, Russian}, {"ru_RU", "English, Russian", 9999, Russian},
  };
  for (const Case& each : cases) {
    UseSettings(fmt::format("available_languages: [{}]", each.offered));
    host().settings().locale = each.locale;
    Preferences::SetInt("CurrentLanguage", each.stored);
    RestartGame("Labels");
    EXPECT_EQ(Languages::GetLanguage(), each.expected) << each.locale << " " << each.stored;
    // The language taken is written back, so the bad or missing number is replaced at the first
    // start.
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), static_cast<int>(each.expected));
  }
}

TEST_F(LocalizationTest, ASwitchChangesTextsAndVoiceAndIsRemembered) {
  EXPECT_EQ(GreetingAtStart(), "Hello");
  std::vector<Language> told;
  Languages::OnLangChange += [&](Language lang) { told.push_back(lang); };
  // Taken before the switch, to show later that a clip already handed out stays the English one.
  const Ref<SoundClip> english_line = LocalizationManager::GetSound("zb-35");

  // Only one of these calls changes the language. English is already set, the name "russian" does
  // not match because of its small letter, and Thai is refused with an error. The step to the next
  // language then leads from English to Russian, so the listener hears of a single change.
  Languages::SetLanguage(Language::English);
  Languages::SetLanguageByName("russian");
  Languages::SetLanguage(Language::Thai);
  EXPECT_THAT(TakeErrors(), ElementsAre("LocalizationManager: Language are not available for project Thai"));
  Languages::SetLanguage(Languages::GetNextLanguage());
  EXPECT_THAT(told, ElementsAre(Language::Russian));
  // With two languages the next one after the last is the first again.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
  EXPECT_EQ(TextOf("Hello"), "Привет");
  EXPECT_EQ(TextOf("Unlisted"), "Play");
  // A label without a key gets the mark for a missing text, whereas an unlisted key leaves the
  // label's own text alone.
  EXPECT_EQ(TextOf("Old"), "####");
  EXPECT_THAT(english_line->file(), HasSubstr("/English/"));
  EXPECT_THAT(LocalizationManager::GetSound("zb-35")->file(), HasSubstr("/Russian/"));

  EXPECT_EQ(GreetingAtStart(), "Привет");
}

TEST_F(LocalizationTest, ALabelThatWasHiddenDuringASwitchIsRenewedWhenItReturns) {
  StartGame("Labels");
  const Ref<SceneObject> label = RequireObject("Hello");
  label->set_active(false);
  Languages::SetLanguageByName("Russian");
  // An inactive label does not hear of the switch, so it still has the old text. It catches up at
  // the moment it is activated, without a frame in between.
  EXPECT_EQ(TextOf("Hello"), "Hello");
  label->set_active(true);
  EXPECT_EQ(TextOf("Hello"), "Привет");
}

TEST_F(LocalizationTest, WhatIsMissingOrAskedForTooEarlyGetsItsFallback) {
  // Nothing has been started yet, so there is no table. The caller's fallback is returned and the
  // early call is reported.
  EXPECT_EQ(LocalizationManager::GetString("hello", "Hi"), "Hi");
  EXPECT_FALSE(LocalizationManager::GetSound("music1"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("get the string [hello] early"), HasSubstr("get the AudioClip [music1] early")));
  StartGame("Labels");
  // Keys are compared with their capitals: the table has "hello", so "Hello" is missing.
  EXPECT_EQ(LocalizationManager::GetString("Hello"), "####");
  EXPECT_EQ(LocalizationManager::GetString("Hello", ""), "####");
  EXPECT_FALSE(LocalizationManager::GetSound("nothing"));
  // Two lookups of the same missing key leave one error, not two.
  EXPECT_THAT(TakeErrors(), ElementsAre("LocalizationManager: Text with key 'Hello'  does not exist .",
                                        "LocalizationManager: Sound [nothing] not found!"));
}

TEST_F(LocalizationTest, ClipNamesMatchInAnyCapitalsAndTheLanguagesOwnComeFirst) {
  WriteFile("resources/Sounds/MultiLanguage/English/Music1.opus", "");
  WriteFile("resources/Sounds/NonLanguage/Ёжик Чихает.opus", "");
  WriteFile("resources/Sounds/NonLanguage/ёжик чихает.opus", "");
  StartGame("Labels");
  // The two names differ only in capitals and so collide. The first clip is kept, and the second
  // is refused with an error. The match covers Cyrillic letters as well as Latin ones.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't add sound [ёжик чихает]")));
  EXPECT_EQ(LocalizationManager::GetSound("ЁЖИК ЧИХАЕТ")->name(), "Ёжик Чихает");
  EXPECT_EQ(LocalizationManager::GetSound("MUSIC1")->name(), "Music1");
  Languages::SetLanguage(Language::Russian);
  // Russian has no clip of this name of its own, so the search goes on to the common one, whose
  // name is in small letters.
  EXPECT_EQ(LocalizationManager::GetSound("MUSIC1")->name(), "music1");
}

TEST_F(LocalizationTest, ABadTableFallsBackToTheMainLanguageAndHoldsNoTransition) {
  host().settings().locale = "ru_RU";
  // An empty file, a missing list, an empty list, broken JSON and a root of the wrong kind are all
  // treated alike, as no table. Russian stays the chosen language while the English texts are
  // shown.
  for (const char* table : {"", "{}", R"({"data": []})", R"({"data": [{"key": )", "[7]"}) {
    WriteFile("resources/LanguageText/Textrussian.json", table);
    EXPECT_EQ(GreetingAtStart(), "Hello") << table;
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not read resources/LanguageText/Textrussian.json")));
  }
  // This line is logged rather than raised as an error, so it is not taken away by TakeErrors and
  // adds up to one for each of the five starts.
  EXPECT_THAT(logged(), Contains("LocalizationManager: Text file for Russian not found !").Times(5));

  WriteFile("resources/LanguageText/Textenglish.json", "{}");
  // With both tables bad there is nothing to fall back to, yet the first scene still opens, with
  // the text it was written with.
  EXPECT_EQ(GreetingAtStart(), "authored");
  EXPECT_THAT(TakeErrors(), Contains("LoadableLangText: could not read resources/LanguageText/Textenglish.json: it "
                                     "holds no table of texts"));
}

TEST_F(LocalizationTest, ATablePathThatLeadsOutOfTheContentIsRefusedWithItsName) {
  // A good table lies exactly where the path leads, so the refusal must come from the path and not
  // from a missing file.
  WriteFile("Textenglish.json", Table("Hello from outside"));
  UseSettings("localized_text_path: {prefix: '../Text'}\n");
  EXPECT_EQ(GreetingAtStart(), "authored");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("LoadableLangText: could not read resources/../Textenglish.json: the path leads out of the "
                          "content"));
}

TEST_F(LocalizationTest, TablesMayBeXml) {
  UseSettings("", "XmlSeveralRoot");
  WriteFile("resources/LanguageText/Textenglish.xml",
            R"(<LocalizationText><data><String key="hello" text="Hi &amp; bye"/></data></LocalizationText>)");
  // The entity in the attribute is decoded, so the label shows a plain ampersand.
  EXPECT_EQ(GreetingAtStart(), "Hi & bye");
}

TEST_F(LocalizationTest, TheObsoleteFormatCanBeParsedButIsNotLoaded) {
  // The text mixes the line ends CR LF, LF CR, CR and LF. It also has a quoted cell with a comma,
  // a cell with spaces around it, a row without a key, escaped quotes and a row without any cells.
  const char* csv = "Keys,English,Russian\r\nhello,\"Well, hi\", Привет \n\r,skipped\rcount,3,\\\"три\\\" раза\nshort";
  LocalizationText table;
  // The language name selects the column from the header row, and a language without a column
  // makes the parse fail.
  EXPECT_FALSE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "French"));
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "English"));
  EXPECT_EQ(table.Get("hello") + table.Get("count") + table.Get("short"), "Well, hi3");
  // The row without a key is dropped, but "short" is kept with an empty text, which leaves hello,
  // count and short.
  EXPECT_EQ(table.data.size(), 3u);
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "Russian"));
  EXPECT_EQ(table.Get("hello") + table.Get("count"), "Привет\"три\" раза");

  UseSettings("", "Obsolete");
  EXPECT_EQ(GreetingAtStart(), "authored");
  EXPECT_THAT(TakeErrors(), ElementsAre("LoadableLangText: are not supported text format Obsolete"));
}

using ShippedTextsTest = GameTest;

TEST_F(ShippedTextsTest, EveryLanguageHasTheSameKeys) {
  std::set<std::set<std::string>> key_sets;
  for (const Language lang : Languages::available_languages()) {
    // No frame is run before the check below, so the callback has to come while LoadAsync is still
    // running. It writes to a local set by reference and must not come later.
    std::make_shared<LoadableLangText>(
        Zuv::PathInfo{"LanguageText/Text"}, TextFormat::JsonSingleRoot,
        [&](const LocalizationText& table, bool loaded, Language) {
          EXPECT_TRUE(loaded) << EnumName(lang);
          std::set<std::string> keys;
          for (const LocalTextData& entry : table.data) keys.insert(entry.key);
          key_sets.insert(keys);
        },
        lang)
        ->LoadAsync();
  }
  // Equal key sets collapse into one element. A key missing from one language would make it two,
  // and no loaded table at all would make it zero.
  EXPECT_THAT(key_sets, testing::SizeIs(1));
}

// The same game with its tables on a web server.
class DownloadedTextsTest : public LocalizationTest {
 protected:
  // The platform is Editor because the desktop asks nothing of the network, and the server's own
  // certificate has to be accepted for the connection to succeed.
  DownloadedTextsTest() {
    host().settings().platform = Platform::Editor;
    host().settings().app_version = "1.2";
    host().settings().trusted_certificates = server.certificate_file();
    UseSettings(text_path);
    server.Serve("/LanguageText/Textenglish.json", {Table("Hello from afar")});
    server.Serve("/LanguageText/Textrussian.json", {Table("Привет издалека")});
  }

  // Members are built in the order of declaration, and all before the constructor body. The server
  // must stay first, because text_path asks it for its address.
  WebServer server;
  const std::string text_path = "localized_text_path: {prefix: '" + server.address("/LanguageText/Text") + "'}\n";
  // The file name joins the language and the app version, here 1.2 as set in the constructor.
  const std::string cached = Device::cache_folder() + "/CachedText/Textenglish1.2.t";
};

TEST_F(DownloadedTextsTest, ATableIsDownloadedOnceForEachVersionOfTheApp) {
  EXPECT_EQ(GreetingAtStart(), "Hello from afar");
  server.Serve("/LanguageText/Textenglish.json", {Table("Hello again")});
  EXPECT_EQ(GreetingAtStart(), "Hello from afar");
  // The second start was answered from the cache: the server already had a new text, but no
  // further request reached it.
  EXPECT_EQ(server.requests().size(), 1u);

  host().settings().app_version = "1.3";
  EXPECT_EQ(GreetingAtStart(), "Hello again");
  // A new version gets a cache file of its own, and the one for 1.2 is left as it was.
  EXPECT_EQ(Files::Read(cached), Table("Hello from afar"));
}

TEST_F(DownloadedTextsTest, AHalfWrittenCacheIsDownloadedAgain) {
  // The first 45 bytes end inside the greeting, after "Hello fro", so the file is there but is not
  // valid JSON.
  Files::Write(cached, Table("Hello from the cache").substr(0, 45));
  EXPECT_EQ(GreetingAtStart(), "Hello from afar");
  EXPECT_EQ(Files::Read(cached), Table("Hello from afar"));
}

TEST_F(DownloadedTextsTest, AFailedDownloadFallsBackAndIsNotCached) {
  host().settings().locale = "ru_RU";
  // The first page carries a good table under status 500, so the status alone must rule it out.
  // The others are an empty body, a page that is not a table, and a body cut off during transfer.
  // Each time the label has to show the English table instead.
  for (const WebServer::Page& page : std::initializer_list<WebServer::Page>{
           {Table("Нет"), 500}, {""}, {"<html>Log in</html>"}, {.body = Table("Обрыв"), .cut_short = true}}) {
    server.Serve("/LanguageText/Textrussian.json", page);
    EXPECT_EQ(GreetingAtStart(), "Hello from afar") << page.body;
    EXPECT_FALSE(Files::Exists(Device::cache_folder() + "/CachedText/Textrussian1.2.t"));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ParseError")));
}

TEST_F(DownloadedTextsTest, LabelsChangeWhenALateTableArrives) {
  GreetingAtStart();
  Languages::SetLanguage(Language::Russian);
  // The switch does not wait for the download. The label keeps the old text until the Russian
  // table is in.
  EXPECT_EQ(TextOf("Hello"), "Hello from afar");
  EXPECT_TRUE(RunUntil([&] { return TextOf("Hello") == "Привет издалека"; }));
}

TEST_F(DownloadedTextsTest, ATableThatIsNoLongerWantedIsDropped) {
  GreetingAtStart();
  Languages::SetLanguage(Language::Russian);
  Languages::SetLanguage(Language::English);
  // The cache file is the sign that the Russian download has ended. The table is still cached for
  // later, but it must not replace the English texts, since the language was switched back
  // meanwhile.
  ASSERT_TRUE(RunUntil([] { return Files::Exists(Device::cache_folder() + "/CachedText/Textrussian1.2.t"); }));
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(TextOf("Hello"), "Hello from afar");
}

TEST_F(DownloadedTextsTest, ALanguageThatIsStoredLocallyIsNeverDownloaded) {
  UseSettings(text_path + "localized_local_storage: [English]");
  EXPECT_EQ(GreetingAtStart(), "Hello");
  // A language listed in localized_local_storage is read from the content, even though the prefix
  // points to the server.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DownloadedTextsTest, TheCacheFileStaysInItsFolderAndTheGameDoesWithoutOne) {
  host().settings().app_version = "/../../escaped";
  const std::string folder = Device::cache_folder() + "/CachedText/";
  const std::string file = LoadableLangText::GetCachePath("https://a.example/..");
  // Both the version and the address contain path separators and dots. The last slash must be the
  // one that ends the cache folder, so neither can add a folder level to the name.
  EXPECT_TRUE(file.starts_with(folder) && file.rfind('/') == folder.size() - 1) << file;

  // A device file cannot hold a folder, so caching has to fail. The download is still used, and
  // the failure is only reported.
  host().settings().cache_folder = "/dev/null";
  EXPECT_EQ(GreetingAtStart(), "Hello from afar");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot make the folder")));
}

TEST_F(DownloadedTextsTest, OnTheDesktopNothingIsAskedOfTheNetwork) {
  host().settings().platform = Platform::Desktop;
  EXPECT_EQ(GreetingAtStart(), "authored");
  // Time is given for a late request to show up before the server is found to have had none.
  RunSeconds(2);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
