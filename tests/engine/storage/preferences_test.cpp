/*
 * Checks that preferences survive a restart in one JSON file, and that a file which is damaged,
 * oversized or not a regular file is moved aside instead of stopping the game. Each test puts
 * something at the file's path, uses Preferences, and looks at the data folder afterwards.
 * RestartApp marks the border between two runs: it saves what was set, and the next use of
 * Preferences reads the file anew. Three helper classes change the process's limits or hold a pipe
 * open for the length of a scope.
 */
#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace {

class PreferencesTest : public EngineTest {
 protected:
  // Begins a run that finds this in the file.
  void StartWith(std::string_view text) {
    // The restart comes first because it saves the values of the run before, which would overwrite
    // the text. The new run reads the file only when a preference is first asked for, so writing
    // it now is early enough.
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
    // A write may take the file to 8 bytes and then fails. Only the soft limit is lowered, so that
    // the destructor may raise it again without privileges.
    const rlimit few{8, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few);
    // By default this signal ends the process when the limit is passed; ignored, it lets the write
    // return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_;
};

// Lets the process take only a little more memory than it has, so that a read without end fails soon.
class LittleMemory {
 public:
  LittleMemory() {
    constexpr rlim_t kMore = rlim_t{2} << 30;
    getrlimit(RLIMIT_AS, &before_);
    std::ifstream status("/proc/self/statm");
    rlim_t pages = 0;
    // The first number in statm is the size of the process in pages. With 100,000 pages of 4,096
    // bytes the limit becomes 409,600,000 bytes plus 2 GiB.
    status >> pages;
    const rlimit few{pages * sysconf(_SC_PAGESIZE) + kMore, before_.rlim_max};
    setrlimit(RLIMIT_AS, &few);
  }
  ~LittleMemory() { setrlimit(RLIMIT_AS, &before_); }

 private:
  rlimit before_;
};

// Keeps a pipe open for writing, so that opening it for reading does not wait. Should the preferences be read from it
// all the same, it ends the pipe after a while, so that the read ends and the test fails instead of hanging.
class OpenPipe {
 public:
  explicit OpenPipe(const std::string& path) {
    mkfifo(path.c_str(), 0600);
    // Opening for both reading and writing succeeds on Linux without a reader. Opening for writing
    // alone would fail here in non-blocking mode.
    writer_ = open(path.c_str(), O_RDWR | O_NONBLOCK);
    (void)!write(writer_, R"({"Scene2": 1})", 13);
    watchdog_ = std::thread([this] {
      std::unique_lock guard(lock_);
      ended_.wait_for(guard, std::chrono::seconds(10), [this] { return done_; });
      // Closing the last writing end is what gives a blocked reader its end of file. The thread
      // gets here after ten seconds, or sooner when the destructor sets the flag.
      close(writer_);
    });
  }
  ~OpenPipe() {
    {
      // The flag changes under the lock, so the thread cannot miss it between its check and its
      // sleep. The join must follow the notification, or it would last the full ten seconds.
      const std::lock_guard guard(lock_);
      done_ = true;
    }
    ended_.notify_all();
    watchdog_.join();
  }

 private:
  int writer_ = -1;
  std::mutex lock_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watchdog_;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunInOneFlatObject) {
  Preferences::SetInt("Scene1", 1);
  Preferences::SetFloat("volume", 0.3f);
  Preferences::SetString("шляпа", "\"red\"\n");
  Preferences::SetInt("gone", 2);
  Preferences::Delete("gone");
  RestartApp();
  // The text is parsed and written again, so the file's spacing does not matter. The float has to
  // be saved as 0.3, without the extra digits it shows as a double.
  EXPECT_EQ(Json::Parse(Files::Read(file)).ToText(), R"({"Scene1":1,"volume":0.3,"шляпа":"\"red\"\n"})");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);

  Preferences::DeleteAll();
  RestartApp();
  EXPECT_FALSE(Preferences::Has("Scene1"));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheFallbackAndIsKept) {
  StartWith(R"({"text": "7", "huge": 99999999999, "whole": 1, "odd": [true]})");
  // A string is not turned into a number, even if it looks like one, and 99999999999 is beyond a
  // 32-bit int, whose largest value is 2,147,483,647. Both give the fallback.
  EXPECT_EQ(Preferences::GetInt("text", 3), 3);
  EXPECT_EQ(Preferences::GetInt("huge", 3), 3);
  EXPECT_EQ(Preferences::GetString("odd", "x"), "x");
  EXPECT_EQ(Preferences::GetFloat("whole"), 1);
  // JSON has no NaN, and the byte ff is not valid UTF-8. Neither may make the saved file
  // unreadable, which would lose "odd" as well.
  Preferences::SetFloat("broken", NAN);
  Preferences::SetString("bytes", "\xff");
  RestartApp();
  EXPECT_EQ(Preferences::GetFloat("broken", 2), 2);
  EXPECT_EQ(Preferences::all()["odd"].ToText(), "[true]");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheGameStartsFresh) {
  // The cases are a text cut short, an empty file, and valid JSON that is not an object. Each
  // takes the next free suffix, so that no earlier damaged file is overwritten.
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

TEST_F(PreferencesTest, WhatIsNoRegularFileOfAReasonableSizeIsSetAsideUnread) {
  // The text is valid JSON with more than 17 MiB of padding, so its size is the only reason to set
  // it aside.
  const std::string large = R"({"Scene2": 1, "padding": ")" + std::string(17 << 20, 'x') + R"("})";
  RestartApp();
  Files::Write(file, large);
  EXPECT_FALSE(Preferences::Has("Scene2"));
  TakeErrors();
  EXPECT_EQ(Files::Read(file + ".damaged").size(), large.size());

  RestartApp();
  // Reading through this link would never end. The link itself is moved aside, not what it points
  // to.
  std::filesystem::create_symlink("/dev/zero", file);
  {
    const LittleMemory little;
    EXPECT_NO_THROW(EXPECT_FALSE(Preferences::Has("Scene2")));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(file + ".damaged-2"));

  RestartApp();
  {
    const OpenPipe pipe(file);
    // The pipe holds a valid object with Scene2 in it, so finding the key would show that the pipe
    // was read.
    EXPECT_FALSE(Preferences::Has("Scene2"));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(file + ".damaged-3"));

  // The game goes on with a file of its own.
  Preferences::SetInt("Scene1", 1);
  RestartApp();
  EXPECT_EQ(Preferences::GetInt("Scene1"), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(PreferencesTest, ManyKeysAreReadAndSavedWhole) {
  constexpr int kKeys = 80'000;
  Json many = Json::Object();
  for (int i = 0; i < kKeys; ++i) many.Set(fmt::format("key{}", i), i);
  StartWith(many.ToText(2));
  EXPECT_EQ(Preferences::all().keys().size(), kKeys);
  EXPECT_EQ(Preferences::GetInt("key0", -1), 0);
  EXPECT_EQ(Preferences::GetInt("key79999"), 79'999);
  Preferences::Delete("key40000");
  Preferences::SetInt("key40001", -1);
  Preferences::SetInt("last", 1);
  RestartApp();

  const Json saved = Json::Parse(Files::Read(file));
  ASSERT_EQ(saved.keys().size(), kKeys);
  // Deleting key40000 moves each later key down one place, so key40001 is now at position 40,000.
  // Changing its value did not move it. One key deleted and one added leave the count at 80,000.
  EXPECT_EQ(saved.keys()[40'000], "key40001");
  EXPECT_EQ(saved["key40001"].AsInteger(), -1);
  EXPECT_EQ(saved["key79999"].AsInteger(), 79'999);
  EXPECT_FALSE(saved.Has("key40000"));
  EXPECT_EQ(saved.keys().back(), "last");
}

TEST_F(PreferencesTest, TheDraftsOfASaveThatWasCutShortAreDeletedAtStart) {
  // The child exits at once and is waited for, so its number belongs to a process that has ended.
  // The parent's number, used below, belongs to one still running.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  // A draft is named after the process that writes it, as in "preferences.json.123.new". Only one
  // whose process has ended may be deleted, as another could still be in use.
  const std::string stale = fmt::format("{}.{}.new", file, ended), running = fmt::format("{}.{}.new", file, getppid());
  const std::string others[] = {running, file + ".damaged", file + ".x.new", Device::data_folder() + "/other.1.new"};
  StartWith(R"({"Scene1": 1})");
  for (const std::string& path : others) Files::Write(path, "{}");
  Files::Write(stale, "{}");

  // The first read of the run also clears the drafts, so the files had to be in place before it.
  EXPECT_EQ(Preferences::GetInt("Scene1"), 1);
  EXPECT_FALSE(Files::Exists(stale));
  for (const std::string& path : others) EXPECT_TRUE(Files::Exists(path)) << path;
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
  // The single entry is the old file: the failed save left no draft behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Device::data_folder()), {}), 1);

  // The disk limit is lifted by now, and Scene2 was still held in memory, so the save at the
  // restart succeeds.
  RestartApp();
  EXPECT_EQ(Preferences::GetInt("Scene2"), 1);
}

}  // namespace
