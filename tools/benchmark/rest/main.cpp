// Starts the game on each scene in a real window and measures the processor time that it uses while nothing is touched,
// beside a bare window that shows one full-screen picture 60 times a second, measured in the same run. Run it where
// there is an X display, such as a virtual one: a slow software driver makes the figures plain.
// It is a benchmark: a missed goal is printed, and only a game that cannot be started fails the run.
#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr std::chrono::nanoseconds kShortestFrame(1'000'000'000 / 60);
constexpr double kRestGoal = 1.3;  // times the bare window's processor time
constexpr const char* kBareFlag = "--bare-window";
constexpr float kBareSettle = 1;  // seconds: it has nothing to settle

struct Options {
  std::vector<std::string> scenes;  // ButtonMenu, MainMenu and the levels when empty
  float settle = 20;                // seconds from the start to the measure: the longest opening has played
  float seconds = 10;
  std::string game;
  std::string content = CONTENT_FOLDER;
  bool whole_too = false;  // also each scene with every frame drawn whole, as it was before
  int driver_threads = 0;  // the software driver's own choice
};

// The menus and each level: a scene that leaves by itself at its end is not one that waits.
std::vector<std::string> SceneNames(const std::string& content) {
  std::vector<std::string> names;
  for (const YAML::Node& entry : YAML::LoadFile(content + "/scenes/list.yaml")) {
    const std::string name = fs::path(entry.as<std::string>()).filename();
    const bool level = name.starts_with("Scene") && !name.ends_with("_End");
    if (level || name == "ButtonMenu" || name == "MainMenu") names.push_back(name);
  }
  return names;
}

std::string LoadAverage() {
  std::string load = "?";
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// User and system time of all the process's threads so far.
std::optional<double> ProcessorSeconds(pid_t pid) {
  std::ifstream file(fmt::format("/proc/{}/stat", pid));
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  // The name in brackets may hold spaces; the fields after it are plain.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) user = std::stoull(field);
    if (number == 15) system = std::stoull(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A program that runs until it is stopped.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    // Its messages would break up the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&pid_, pointers[0], &quiet, nullptr, pointers.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&quiet);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  bool running() const {
    int status = 0;
    return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
  }

  // The processor seconds used over that time, after the settling time; nothing when it has ended meanwhile.
  std::optional<double> Measure(float settle, float seconds) const {
    std::this_thread::sleep_for(std::chrono::duration<float>(settle));
    const std::optional<double> before = running() ? ProcessorSeconds(pid_) : std::nullopt;
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    const std::optional<double> after = running() ? ProcessorSeconds(pid_) : std::nullopt;
    if (!before || !after) return std::nullopt;
    return *after - *before;
  }

 private:
  pid_t pid_ = 0;
};

// The reference: a window that shows one full-screen picture and presents it 60 times a second, as a game that drew
// only its backdrop would.
int RunBareWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return EXIT_FAILURE;
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000 | static_cast<uint32_t>(i * 2654435761u >> 8);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
  signal(SIGTERM, [](int) { std::_Exit(EXIT_SUCCESS); });
  for (Clock::time_point next = Clock::now();; next = std::max(next + kShortestFrame, Clock::now())) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return EXIT_SUCCESS;
    }
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(next);
  }
}

void Row(std::string_view scene, std::string_view cpu, std::string_view bare, std::string_view ratio,
         std::string_view note) {
  fmt::print("{:<18} {:>14} {:>12} {:>8}  {}\n", scene, cpu, bare, ratio, note);
  std::fflush(stdout);
}

int Run(const Options& options, const std::string& self) {
  if (!std::getenv("DISPLAY")) throw std::runtime_error("there is no X display: run it under xvfb-run, for one");
  const fs::path data_folder = fs::temp_directory_path() / fmt::format("brulo-benchmark-rest-{}", getpid());
  fs::create_directories(data_folder);
  const std::vector<std::string> scenes = options.scenes.empty() ? SceneNames(options.content) : options.scenes;

  fmt::print(
      "Brulo Holiday at rest, in a {}x{} window on {} (software OpenGL, {} drawing threads); {} cores, load average {} "
      "at the start\n",
      kWidth, kHeight, std::getenv("DISPLAY"),
      std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "its own", std::thread::hardware_concurrency(),
      LoadAverage());
  fmt::print(
      "Each scene starts by itself, is left untouched for {:g} s, and is then measured for {:g} s: processor seconds\n"
      "of all its threads, and that beside a bare window that presents one full-screen picture 60 times a second,\n"
      "measured just before it, so that a load that changes during the run changes both alike.\n\n",
      options.settle, options.seconds);
  Row("scene", fmt::format("cpu s in {:g} s", options.seconds), "bare window", "x bare",
      options.whole_too ? "drawn whole" : "");

  std::vector<std::string> missed;
  int exit_code = EXIT_SUCCESS;
  const auto measure = [&](const std::string& scene) {
    return Child({options.game, "--scene", scene, "--size", fmt::format("{}x{}", kWidth, kHeight), "--data-dir",
                  data_folder / scene, "--content", options.content, "--platform", "desktop", "--seed", "1"})
        .Measure(options.settle, options.seconds);
  };
  for (const std::string& scene : scenes) {
    const std::optional<double> bare = Child({self, kBareFlag}).Measure(kBareSettle, options.seconds);
    if (!bare || *bare <= 0) throw std::runtime_error("the bare window cannot be measured");
    const std::optional<double> used = measure(scene);
    if (!used) {
      Row(scene, "-", fmt::format("{:.2f}", *bare), "-", "ended before it was measured");
      exit_code = EXIT_FAILURE;
      continue;
    }
    const double ratio = *used / *bare;
    const bool met = ratio <= kRestGoal;
    std::string note = met ? "" : "missed";
    if (options.whole_too) {
      setenv("BRULO_WHOLE_FRAMES", "1", 1);
      const std::optional<double> whole = measure(scene);
      unsetenv("BRULO_WHOLE_FRAMES");
      note = whole ? fmt::format("{:.2f} s, {:.2f}x{}", *whole, *whole / *bare, met ? "" : "; missed") : "-";
    }
    Row(scene, fmt::format("{:.2f}", *used), fmt::format("{:.2f}", *bare), fmt::format("{:.2f}", ratio), note);
    if (!met) missed.push_back(fmt::format("{} {:.2f}x", scene, ratio));
  }
  fmt::print("\ngoal: at most {:g}x the bare window on every scene. ", kRestGoal);
  if (missed.empty()) {
    fmt::print("Every scene meets it.\n");
  } else {
    fmt::print("Missed by {}.\n", fmt::join(missed, ", "));
  }
  fs::remove_all(data_folder);
  return exit_code;
}

}  // namespace

int main(int count, char** arguments) try {
  if (count == 2 && std::string_view(arguments[1]) == kBareFlag) return RunBareWindow();
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  Options options{.game = self.parent_path() / "brulo"};
  CLI::App line(
      "Measures the processor time that Brulo Holiday uses at rest on each scene. Run it from a release build.",
      "brulo-benchmark-rest");
  line.add_option("--scene", options.scenes, "A scene to measure, instead of the menus and the levels")
      ->type_name("NAME");
  line.add_option("--settle", options.settle, "Seconds between the start and the measure (20)")
      ->check(CLI::Range(0.f, 600.f));
  line.add_option("--seconds", options.seconds, "Seconds measured (10)")->check(CLI::Range(0.1f, 600.f));
  line.add_option("--game", options.game, "The game's program")->check(CLI::ExistingFile)->type_name("FILE");
  line.add_option("--content", options.content, "The content")->check(CLI::ExistingDirectory)->type_name("DIR");
  line.add_flag("--whole-too", options.whole_too, "Measure each scene also with every frame drawn whole");
  line.add_option("--driver-threads", options.driver_threads,
                  "Threads that the software driver draws with, as on a machine with that many cores (its own choice)")
      ->check(CLI::Range(1, 256));
  CLI11_PARSE(line, count, arguments);
  if (options.driver_threads > 0) setenv("LP_NUM_THREADS", std::to_string(options.driver_threads).c_str(), 1);
  // Measured on the software driver, as on a machine without a graphics card; the children inherit it.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_VIDEODRIVER", "x11", 0);
  return Run(options, self);
} catch (const std::exception& error) {
  std::cerr << "brulo-benchmark-rest: " << error.what() << '\n';
  return EXIT_FAILURE;
}
