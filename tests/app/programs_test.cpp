/*
 * Tests the command line in two ways: by calling the option reader directly, and by running the
 * built programs as child processes. Program starts a child with pipes for its input and output
 * and a file for its errors; a test sends lines, reads answers, and calls Finish for the exit
 * status before it looks at the errors. Temporary folders hold the preferences and the broken
 * content, so the runs do not share data.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/temp_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// One of the built programs, run beside this one, with a pipe to its standard input and from its output.
class Program {
 public:
  // Without a display, whatever this machine has.
  explicit Program(std::vector<std::string> arguments) {
    // The programs are looked for beside this test's own executable, so the current folder does
    // not matter. The full path is also needed because execv does not search PATH.
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    arguments.front() = folder + "/" + arguments.front();
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
    // Errors go to a file instead of a third pipe, so nobody has to drain them while the child
    // runs.
    errors_ = std::filesystem::path(folder_.path()) / "errors";
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      const int errors = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(errors, STDERR_FILENO);
      // The child keeps just its copies at 0, 1 and 2. If it still held the writing end of its own
      // input pipe, it would never see that input end.
      for (const int end : {input[0], input[1], output[0], output[1], errors}) close(end);
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      // execv needs a null pointer after the last argument. The pointers lead into the strings of
      // `arguments`, which must stay unchanged until the call.
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached when execv fails. _exit skips the exit handlers and buffered output that the child
      // copied from the test program, and Finish then returns 127.
      _exit(127);
    }
    close(input[0]);
    // With this end left open here, ReadLine would wait forever after the child had gone.
    close(output[1]);
    input_ = input[1];
    output_ = fdopen(output[0], "r");
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (pid_ > 0) Finish();
  }

  void Send(std::string_view text) const { (void)!write(input_, text.data(), text.size()); }
  // Empty at the end of the output.
  std::string ReadLine() const {
    char* line = nullptr;
    size_t size = 0;
    std::string text;
    // The text keeps its line break, so an empty line reads as "\n" and differs from the end of
    // the output. The buffer that getline allocates must be freed even when it reads nothing.
    if (getline(&line, &size, output_) > 0) text = line;
    free(line);
    return text;
  }
  void Signal(int signal) const { kill(pid_, signal); }

  // Closes its input, and gives its exit status, or 128 and the signal that ended it.
  int Finish() {
    // The input is closed before the wait, because a child that reads until the end of its input
    // would otherwise never exit. Setting pid_ to -1 keeps the destructor from calling Finish
    // again.
    if (input_ >= 0) close(std::exchange(input_, -1));
    int status = 0;
    waitpid(std::exchange(pid_, -1), &status, 0);
    fclose(output_);
    // A child ended by SIGTERM, which is 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string errors() const {
    std::ifstream file(errors_);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  TempFolder folder_;
  std::filesystem::path errors_;
  pid_t pid_ = -1;
  int input_ = -1;
  FILE* output_ = nullptr;
};

// What one call of the option reader gave: the options or an exit code, with the text it wrote to
// both streams.
struct Read {
  std::variant<app::Options, int> result;
  std::string out, errors;
};

Read ReadOptions(app::Program program, std::vector<const char*> arguments) {
  // The reader expects the program's name in front, as main receives it.
  arguments.insert(arguments.begin(), "brulo");
  std::ostringstream out, errors;
  auto result = app::ReadOptions(program, static_cast<int>(arguments.size()), arguments.data(), out, errors);
  return {std::move(result), out.str(), errors.str()};
}

TEST(OptionsTest, ABadOptionGivesTheUsageAndAnExitCode) {
  // Besides malformed values, the cases hold a well-formed size that is refused, an option that
  // one program takes and the other does not, and a last option without its value.
  const std::pair<app::Program, std::vector<const char*>> cases[] = {
      {app::Program::Game, {"--size", "bad"}},
      {app::Program::Game, {"--size", "1280x"}},
      {app::Program::Game, {"--size", "10x10"}},
      {app::Program::Game, {"--size", "1280x720x2"}},
      {app::Program::Game, {"--seed", "-3"}},
      {app::Program::Game, {"--platform", "toaster"}},
      {app::Program::Game, {"--content", "/nowhere"}},
      {app::Program::Game, {"--data-dir", ""}},
      {app::Program::Game, {"--colour"}},
      {app::Program::Game, {"stray"}},
      {app::Program::Drive, {"--fullscreen"}},
      {app::Program::Game, {"--scene"}},
  };
  for (const auto& [program, arguments] : cases) {
    const Read read = ReadOptions(program, arguments);
    ASSERT_TRUE(std::holds_alternative<int>(read.result)) << arguments[0];
    EXPECT_EQ(std::get<int>(read.result), 2) << arguments[0];
    EXPECT_THAT(read.errors, HasSubstr("Usage:")) << arguments[0];
    EXPECT_EQ(read.out, "") << arguments[0];
  }
  // Help that was asked for is no failure: it goes to the normal output with code 0, while a bad
  // option writes to the error stream and gives 2.
  const Read help = ReadOptions(app::Program::Game, {"--help"});
  EXPECT_EQ(std::get<int>(help.result), 0);
  EXPECT_THAT(help.out, AllOf(HasSubstr("--size WxH"), HasSubstr("--platform"), HasSubstr("--fullscreen")));
  EXPECT_EQ(help.errors, "");
}

TEST(OptionsTest, GoodOptionsReachTheHost) {
  const Read read = ReadOptions(app::Program::Game,
                                {"--size", "1560x720", "--fullscreen", "--data-dir", "/tmp/a", "--content", "content",
                                 "--content", "tests", "--scene", "Beach", "--seed", "42", "--platform", "android"});
  ASSERT_TRUE(std::holds_alternative<app::Options>(read.result)) << read.errors;
  // The cache folder was not given; it follows from the data folder. Repeated content folders keep
  // their order.
  const auto& [host, scene] = std::get<app::Options>(read.result);
  EXPECT_EQ(host.width, 1560);
  EXPECT_EQ(host.height, 720);
  EXPECT_TRUE(host.fullscreen);
  EXPECT_EQ(host.data_folder, "/tmp/a");
  EXPECT_EQ(host.cache_folder, "/tmp/a/cache");
  EXPECT_THAT(host.content_folders, testing::ElementsAre("content", "tests"));
  EXPECT_EQ(scene, "Beach");
  EXPECT_EQ(host.seed, 42);
  EXPECT_EQ(host.platform, engine::Platform::Android);

  const Read plain = ReadOptions(app::Program::Drive, {});
  const auto& defaults = std::get<app::Options>(plain.result);
  EXPECT_EQ(defaults.host.width, 1280);
  EXPECT_EQ(defaults.host.height, 720);
  EXPECT_EQ(defaults.host.platform, engine::Platform::Desktop);
  EXPECT_EQ(defaults.first_scene, "InitScene");
  EXPECT_THAT(defaults.host.content_folders.at(0), testing::EndsWith("/content"));
}

TEST(ProgramsTest, WithoutADisplayTheGameSaysSoInOneLine) {
  const TempFolder data;
  Program game({"brulo", "--data-dir", data.path()});
  EXPECT_EQ(game.Finish(), EXIT_FAILURE);
  const std::string errors = game.errors();
  EXPECT_THAT(errors, StartsWith("brulo: There is no display"));
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST(ProgramsTest, ABrokenFileThatTheStartNeedsIsToldInOneLineAndTheGameDoesNotStart) {
  // The default content folder, placed before the temporary one in the arguments below, so that
  // the broken file takes the place of the shipped one.
  const std::string shipped =
      std::get<app::Options>(ReadOptions(app::Program::Drive, {}).result).host.content_folders[0];
  struct Case {
    std::string file, text, error;
  };
  const Case cases[] = {
      {"sorting-layers.yaml", "- Back\n- [Front\n", "error: sorting-layers.yaml:3: "},
      {"resources/FingerTutorial/finger.anim.yaml", "clips:\n  Idle: [x\n",
       "error: resources/FingerTutorial/finger.anim.yaml:3: "},
      {"", "", R"(error: There is no scene "InitScene" in scenes/list.yaml)"},
  };
  for (const Case& each : cases) {
    const TempFolder data, content;
    std::vector<std::string> arguments = {"brulo-drive", "--data-dir", data.path(), "--content"};
    if (each.file.empty()) {
      arguments.push_back("/etc");
    } else {
      content.Write(each.file, each.text);
      arguments.insert(arguments.end(), {shipped, "--content", content.path()});
    }
    Program drive(arguments);
    EXPECT_EQ(drive.Finish(), EXIT_FAILURE) << each.error;
    const std::string errors = drive.errors();
    EXPECT_THAT(errors, StartsWith(each.error));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }
}

TEST(ProgramsTest, TheDriveAnswersEachLineAndEndsCleanlyWithItsPreferencesOnAStopSignalOrTheEndOfInput) {
  // Zero stands for no signal: there the closing of the input in Finish ends the program.
  for (const int stop : {SIGTERM, SIGINT, 0}) {
    const TempFolder data;
    Program drive({"brulo-drive", "--data-dir", data.path()});
    drive.Send("wait 0.1\nprefs\n");
    EXPECT_THAT(drive.ReadLine(), HasSubstr(R"("time":0.1)"));
    // Waiting for this answer makes sure that both commands have been carried out before the
    // signal is sent.
    const engine::Json prefs = engine::Json::Parse(drive.ReadLine())["prefs"];
    ASSERT_FALSE(prefs.ToText().empty());
    if (stop) drive.Signal(stop);
    EXPECT_EQ(drive.Finish(), 0) << stop;
    // Both sides are parsed and written out again, so the layout of the file does not matter.
    EXPECT_EQ(engine::Json::Parse(engine::Files::Read(data.path() + "/preferences.json")).ToText(), prefs.ToText())
        << stop;
  }
}

}  // namespace
