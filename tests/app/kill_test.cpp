#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/temp_folder.h"

// The game is killed at random moments while it plays and saves, and must then start again with every level that it
// had passed, from preferences that it can read.

namespace {

using engine::Files;
using engine::Json;

using Clock = std::chrono::steady_clock;

// brulo-drive beside this test program, with its standard input and output in pipes.
class Drive {
 public:
  Drive(const std::vector<std::string>& options, const std::string& script) {
    int to_game[2], from_game[2];
    if (pipe2(to_game, O_CLOEXEC) != 0 || pipe2(from_game, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brulo-drive";
    std::vector<std::string> words{program};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
      dup2(to_game[0], STDIN_FILENO);
      dup2(from_game[1], STDOUT_FILENO);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDERR_FILENO);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(to_game[0]);
    close(from_game[1]);
    output_ = from_game[0];
    // The script is smaller than a pipe holds, so it is all written before the game reads it.
    std::string_view rest = script;
    while (!rest.empty()) {
      const ssize_t count = write(to_game[1], rest.data(), rest.size());
      if (count <= 0) break;
      rest.remove_prefix(count);
    }
    close(to_game[1]);
  }
  Drive(const Drive&) = delete;
  ~Drive() {
    if (pid_ > 0) Kill();
    close(output_);
  }

  // The answers until `until`, until there are `enough`, or until the game ends its output.
  std::vector<Json> Read(Clock::time_point until = Clock::time_point::max(), size_t enough = SIZE_MAX) {
    std::vector<Json> answers;
    for (;;) {
      for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
        answers.push_back(Json::Parse(pending_.substr(0, end)));
      }
      if (answers.size() >= enough) return answers;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (until != Clock::time_point::max() && left <= 0) return answers;
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, until == Clock::time_point::max() ? -1 : static_cast<int>(left) + 1) <= 0) continue;
      char block[8192];
      const ssize_t count = read(output_, block, sizeof block);
      if (count <= 0) return answers;
      pending_.append(block, count);
    }
  }

  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
};

// What a child has passed in an earlier run: the levels before the arrival's, and a few settings.
constexpr std::string_view kEarlierRun = R"({"controlIsHard": 1, "CurrentLanguage": 10, "Scene0_passed": 1,
  "Scene5_passed": 1, "Scene8_passed": 1})";

// The arrival passes by itself. Between its waits the game goes to the background and back, which also saves.
std::string PlayingScript(std::mt19937& dice) {
  std::string script;
  for (int step = 0; step < 120; ++step) {
    script += "wait 0.25\nprefs\n";
    if (std::uniform_int_distribution(0, 9)(dice) == 0) script += "away\nback\n";
  }
  return script;
}

// The levels that a prefs answer shows as passed, once a frame has run after it: the game saves them in the next.
std::set<std::string> PassedBefore(const std::vector<Json>& answers) {
  std::set<std::string> passed, shown;
  for (const Json& answer : answers) {
    if (answer.Has("prefs")) {
      for (const std::string& key : answer["prefs"].keys()) {
        if (key.ends_with("_passed") && answer["prefs"][key].AsInteger() == 1) shown.insert(key);
      }
    } else {
      passed.insert(shown.begin(), shown.end());
    }
  }
  return passed;
}

TEST(KillTest, AKilledGameStartsAgainWithEveryLevelThatItHadPassed) {
  constexpr int kKills = 200;
  constexpr int kKillsInAFolder = 10;
  std::mt19937 dice(2026);
  std::unique_ptr<TempFolder> data;
  std::set<std::string> passed;
  int killed_while_playing = 0;

  // How long the game takes here to start.
  std::int64_t starting = 0;
  {
    const TempFolder measuring;
    const auto started = Clock::now();
    Drive game({"--scene", "Scene1", "--data-dir", measuring.path()}, "wait 0\n");
    ASSERT_FALSE(game.Read().empty());
    starting = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
  }
  constexpr int kMostAnswers = 260;  // A few more than the script has, so that some kills come after its end.
  constexpr std::int64_t kMostMicroseconds = 2000;

  for (int kill = 0; kill < kKills; ++kill) {
    if (kill % kKillsInAFolder == 0) {
      data = std::make_unique<TempFolder>();
      data->Write("preferences.json", kEarlierRun);
      passed = {"Scene0_passed", "Scene5_passed", "Scene8_passed"};
    }
    SCOPED_TRACE(fmt::format("kill {}", kill));
    {
      Drive game({"--scene", "Scene1", "--data-dir", data->path()}, PlayingScript(dice));
      // One kill in five comes while it starts; the others after some answers, and between frames or in one.
      std::vector<Json> answers;
      if (std::uniform_int_distribution(0, 4)(dice) == 0) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, starting)(dice)));
      } else {
        answers = game.Read(Clock::time_point::max(), std::uniform_int_distribution(1, kMostAnswers)(dice));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, kMostMicroseconds)(dice)));
      }
      game.Kill();
      std::vector<Json> all = answers;
      for (Json& late : game.Read()) all.push_back(std::move(late));
      if (!all.empty() && all.back()["time"].AsNumber() < 30) ++killed_while_playing;
      const std::set<std::string> now_passed = PassedBefore(all);
      passed.insert(now_passed.begin(), now_passed.end());
    }

    Drive again({"--data-dir", data->path()}, "wait 0.1\nprefs\n");
    const std::vector<Json> answers = again.Read();
    ASSERT_EQ(answers.size(), 2u) << "the game did not start";
    EXPECT_EQ(answers[1]["errors"].AsInteger(), 0);
    EXPECT_EQ(answers[1]["exceptions"].AsInteger(), 0);
    const Json& prefs = answers[1]["prefs"];
    for (const std::string& level : passed) EXPECT_EQ(prefs[level].AsInteger(), 1) << level;
    EXPECT_EQ(prefs["controlIsHard"].AsInteger(), 1);
    EXPECT_FALSE(Files::Exists(data->path() + "/preferences.json.damaged"));
  }
  // The moments fall across the level, not only after its end.
  EXPECT_GT(killed_while_playing, kKills / 2);
}

}  // namespace
