#include "engine/storage/preferences.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace {

class PreferencesTest : public EngineTest {
 protected:
  // Begins a run that finds this in the file.
  void StartWith(std::string_view text) {
    RestartApp();
    Files::Write(file, text);
  }

  const std::string file = Device::data_folder() + "/preferences.json";
};

// Lets no file grow past a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit few{8, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few);
    std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunInOneFlatObject) {
  Preferences::SetInt("Scene1", 1);
  Preferences::SetFloat("volume", 0.3f);
  Preferences::SetString("шляпа", "\"red\"\n");
  Preferences::SetInt("gone", 2);
  Preferences::Delete("gone");
  RestartApp();
  EXPECT_EQ(Json::Parse(Files::Read(file)).ToText(), R"({"Scene1":1,"volume":0.3,"шляпа":"\"red\"\n"})");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);

  Preferences::DeleteAll();
  RestartApp();
  EXPECT_FALSE(Preferences::Has("Scene1"));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheFallbackAndIsKept) {
  StartWith(R"({"text": "7", "huge": 99999999999, "whole": 1, "odd": [true]})");
  EXPECT_EQ(Preferences::GetInt("text", 3), 3);
  EXPECT_EQ(Preferences::GetInt("huge", 3), 3);
  EXPECT_EQ(Preferences::GetString("odd", "x"), "x");
  EXPECT_EQ(Preferences::GetFloat("whole"), 1);
  Preferences::SetFloat("broken", NAN);
  Preferences::SetString("bytes", "\xff");
  RestartApp();
  EXPECT_EQ(Preferences::GetFloat("broken", 2), 2);
  EXPECT_EQ(Preferences::all()["odd"].ToText(), "[true]");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheGameStartsFresh) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Scene2": 1, "Sce)", ".damaged"}, {"", ".damaged-2"}, {"[1]", ".damaged-3"}};
  for (const auto& [text, suffix] : cases) {
    StartWith(text);
    EXPECT_FALSE(Preferences::Has("Scene2"));
    Preferences::SetInt("Scene1", 1);
  }
  RestartApp();
  EXPECT_EQ(Preferences::GetInt("Scene1"), 1);
  for (const auto& [text, suffix] : cases) EXPECT_EQ(Files::Read(file + suffix), text);
}

TEST_F(PreferencesTest, ASaveThatFailsHalfWayLeavesTheOldFileAndIsTriedAgain) {
  StartWith(R"({"Scene1": 1})");
  Preferences::SetInt("Scene2", 1);
  {
    const FullDisk full;
    Preferences::Save();
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
  EXPECT_EQ(Files::Read(file), R"({"Scene1": 1})");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Device::data_folder()), {}), 1);

  RestartApp();
  EXPECT_EQ(Preferences::GetInt("Scene2"), 1);
}

}  // namespace
