// Plays every scene of the game by itself on a hidden 1280x720 window, and prints scene by scene how long it takes to
// load, to draw and to think; then the first picture, the memory and the size of the content, each beside its goal.
// It is a benchmark: a missed goal is printed, and only a scene that cannot be played fails the run.
#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/game_catalog.h"
#include "app/options.h"
#include "bench_host.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "framework/scenes/scene_loader_base.h"
#include "memory.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = SteppedHost::kFramesPerSecond;
constexpr double kRealFrameMilliseconds = 1000.0 / kFrames;
// A load that has not shown its scene after this many frames has gone wrong.
constexpr int kMostLoadFrames = 30;
// A scene's own change of scene is let finish, for a scene whose fade was cut short cannot begin one of its own.
constexpr int kMostTransitionFrames = 10 * kFrames;

constexpr double kLoadGoal = 300;          // milliseconds
constexpr double kFrameGoal = 16.7;        // milliseconds, for 99 frames in 100
constexpr double kLogicGoal = 0.2;         // milliseconds a frame
constexpr double kSpeedGoal = 100;         // times real time, with drawing off
constexpr double kFirstPictureGoal = 1.6;  // times a bare window's
constexpr double kMemoryGoal = 190;        // megabytes at the peak
constexpr double kMemoryGrowthGoal = 5;    // percent, from the first round of play to the last
constexpr double kContentGoal = 30;        // megabytes

struct Options {
  std::vector<std::string> scenes;  // all of them when empty
  float seconds = 20;
  float round_seconds = 4;
  int rounds = 3;
  std::string content = CONTENT_FOLDER;
  std::uint64_t seed = 1;
};

// One row of the table.
struct SceneFigures {
  std::string scene;
  std::string failure;
  double load_ms = 0;
  double p99_ms = 0, worst_ms = 0;
  double logic_ms = 0;
  double speed = 0;
  double played_seconds = 0;
  std::string left_for;
  int errors = 0;
};

// The machine's load over the last minute: others' work slows drawing on a software driver.
std::string LoadAverage() {
  std::string load = "?";
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

int ErrorCount() { return Log::count(LogLevel::Error) + Log::count(LogLevel::Exception); }

// The frame time that 99 frames in 100 stay within.
double Percentile99(std::vector<double> milliseconds) {
  if (milliseconds.empty()) return 0;
  std::ranges::sort(milliseconds);
  const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(milliseconds.size())));
  return milliseconds[std::max<size_t>(rank, 1) - 1];
}

double ContentMegabytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / kMegabyte;
}

// The game on the hidden window, from its first picture on.
class Bench {
 public:
  Bench(const Options& options, const HiddenWindow& window, const std::string& data_folder) : options_(options) {
    HostSettings settings = app::GameSettings();
    settings.width = kWidth;
    settings.height = kHeight;
    settings.seed = options.seed;
    settings.content_folders = {options.content};
    settings.data_folder = data_folder;
    settings.cache_folder = data_folder + "/cache";
    host_ = std::make_unique<BenchHost>(settings, window.get());
    app_ = std::make_unique<App>(*host_);
    app::RegisterAllLayers(app_->catalog());
  }

  ~Bench() {
    app_.reset();
    host_.reset();
  }

  std::vector<std::string> scene_names() const { return Stage::scene_names(); }

  // The game's own start, up to its first picture. False when the first scene cannot be loaded.
  bool Start(const std::string& scene) {
    const Clock::time_point start = Clock::now();
    if (!app_->Start(scene)) return false;
    Step();
    first_load_ms_ = MillisecondsSince(start);
    return true;
  }
  double first_load_ms() const { return first_load_ms_; }

  SceneFigures Measure(const std::string& scene) {
    SceneFigures figures{.scene = scene};
    const int errors = ErrorCount();
    const std::optional<double> load = IsActive(scene) && !started_ ? first_load_ms_ : Enter(scene);
    started_ = true;
    if (!load) {
      figures.failure = "cannot be played";
      return figures;
    }
    figures.load_ms = *load;

    std::vector<double> frames;
    double logic_ms = 0;
    const int most = static_cast<int>(std::lround(options_.seconds * kFrames));
    for (int i = 0; i < most; ++i) {
      const double drawing_before = host_->drawing_milliseconds();
      const Clock::time_point start = Clock::now();
      Step();
      const double frame_ms = MillisecondsSince(start);
      if (!IsActive(scene)) {
        figures.left_for = Stage::active_scene()->name();
        break;
      }
      frames.push_back(frame_ms);
      logic_ms += frame_ms - (host_->drawing_milliseconds() - drawing_before);
    }
    if (!frames.empty()) {
      figures.p99_ms = Percentile99(frames);
      figures.worst_ms = std::ranges::max(frames);
      figures.logic_ms = logic_ms / static_cast<double>(frames.size());
      figures.played_seconds = static_cast<double>(frames.size()) / kFrames;
      figures.speed = SpeedWithoutDrawing(scene, static_cast<int>(frames.size()));
    }
    figures.errors = ErrorCount() - errors;
    return figures;
  }

  // Plays each scene for a while, drawing as the game would.
  void PlayRound(const std::vector<std::string>& scenes) {
    for (const std::string& scene : scenes) {
      if (!Enter(scene)) continue;
      for (int i = 0; i < std::lround(options_.round_seconds * kFrames) && IsActive(scene); ++i) Step();
    }
  }

 private:
  static bool IsActive(const std::string& scene) { return Stage::active_scene()->name() == scene; }

  void Step() { host_->Step(*app_); }

  // The milliseconds from asking for the scene to its first picture, as when the game's fade asks for it: the old scene
  // runs for one more frame.
  std::optional<double> Enter(const std::string& scene) {
    using Zuv::SceneManagement::SceneLoaderBase;
    for (int i = 0; i < kMostTransitionFrames && SceneLoaderBase::IsLoadingLevel(); ++i) Step();
    const Clock::time_point start = Clock::now();
    const std::shared_ptr<SceneLoad> load = Stage::LoadAsync(scene);
    if (!load) return std::nullopt;
    for (int i = 0; i < kMostLoadFrames && !load->done; ++i) Step();
    if (!load->done || !IsActive(scene)) return std::nullopt;
    return MillisecondsSince(start);
  }

  // Plays the scene again from its start with drawing off, as the tests do.
  double SpeedWithoutDrawing(const std::string& scene, int frames) {
    host_->set_drawing(false);
    double speed = 0;
    if (Enter(scene)) {
      int played = 0;
      const Clock::time_point start = Clock::now();
      for (; played < frames && IsActive(scene); ++played) Step();
      speed = played * kRealFrameMilliseconds / std::max(MillisecondsSince(start), 1e-6);
    }
    host_->set_drawing(true);
    return speed;
  }

  const Options& options_;
  std::unique_ptr<BenchHost> host_;
  std::unique_ptr<App> app_;
  double first_load_ms_ = 0;
  bool started_ = false;
};

// Prints the figures, and says which goals they miss.
class Report {
 public:
  void Header(const Options& options) {
    fmt::print("Brulo Holiday, scene by scene, at {}x{} on {}; {} cores, load average {} at the start\n", kWidth,
               kHeight, RendererName(), std::thread::hardware_concurrency(), LoadAverage());
#ifndef NDEBUG
    fmt::print("THIS IS NOT A RELEASE BUILD: the figures say little about the game.\n");
#endif
    fmt::print(
        "Each scene is asked for while the one above it runs, and plays by itself for up to {:g} s.\n"
        "load: from asking to its first picture. p99 frame: 99 frames in 100 take no longer, drawing and first\n"
        "appearances included. logic: a frame without its drawing. speed: times real time with drawing off.\n\n",
        options.seconds);
    Row("scene", "load ms", "p99 frame ms", "worst ms", "logic ms", "speed", "note");
    Row("goal", fmt::format("<= {:g}", kLoadGoal), fmt::format("<= {:g}", kFrameGoal), "",
        fmt::format("<= {:g}", kLogicGoal), fmt::format(">= {:g}x", kSpeedGoal), "");
  }

  void Scene(const SceneFigures& figures) {
    if (!figures.failure.empty()) {
      Row(figures.scene, "-", "-", "-", "-", "-", figures.failure);
      missed_.push_back(fmt::format("{} {}", figures.scene, figures.failure));
      return;
    }
    std::string note;
    if (!figures.left_for.empty())
      note = fmt::format("went on to {} at {:.1f} s", figures.left_for, figures.played_seconds);
    if (figures.errors > 0) note += fmt::format("{}{} errors logged", note.empty() ? "" : "; ", figures.errors);
    Row(figures.scene, fmt::format("{:.0f}", figures.load_ms), fmt::format("{:.1f}", figures.p99_ms),
        fmt::format("{:.1f}", figures.worst_ms), fmt::format("{:.3f}", figures.logic_ms),
        figures.speed > 0 ? fmt::format("{:.0f}x", figures.speed) : "-", note);
    Check(figures.load_ms <= kLoadGoal, "{}: load {:.0f} ms > {:g} ms", figures.scene, figures.load_ms, kLoadGoal);
    if (figures.played_seconds == 0) return;
    Check(figures.p99_ms <= kFrameGoal, "{}: p99 frame {:.1f} ms > {:g} ms", figures.scene, figures.p99_ms, kFrameGoal);
    Check(figures.logic_ms <= kLogicGoal, "{}: logic {:.3f} ms > {:g} ms", figures.scene, figures.logic_ms, kLogicGoal);
    Check(figures.speed >= kSpeedGoal, "{}: {:.0f}x real time with drawing off < {:g}x", figures.scene, figures.speed,
          kSpeedGoal);
  }

  void FirstPicture(double game_ms, double bare_ms) {
    const double ratio = game_ms / bare_ms;
    fmt::print("\nfirst picture      {:.0f} ms; a bare OpenGL window's {:.0f} ms: {:.2f}x    (goal <= {:g}x)\n",
               game_ms, bare_ms, ratio, kFirstPictureGoal);
    Check(ratio <= kFirstPictureGoal, "first picture {:.2f}x a bare window's > {:g}x", ratio, kFirstPictureGoal);
  }

  void Memory(double peak, double first_round, double last_round, int rounds) {
    fmt::print("peak memory        {:.0f} MB                                    (goal <= {:g} MB)\n", peak,
               kMemoryGoal);
    Check(peak <= kMemoryGoal, "peak memory {:.0f} MB > {:g} MB", peak, kMemoryGoal);
    const double growth = (last_round / first_round - 1) * 100;
    fmt::print("rounds of play     peak {:.0f} MB after one, {:.0f} MB after {}: {:+.1f} %    (goal within {:g} %)\n",
               first_round, last_round, rounds, growth, kMemoryGrowthGoal);
    Check(std::abs(growth) <= kMemoryGrowthGoal, "memory grew {:+.1f} % over {} rounds of play", growth, rounds);
  }

  void Content(double megabytes) {
    fmt::print("content            {:.1f} MB                                   (goal <= {:g} MB)\n", megabytes,
               kContentGoal);
    Check(megabytes <= kContentGoal, "content {:.1f} MB > {:g} MB", megabytes, kContentGoal);
  }

  void Footer() {
    if (missed_.empty()) {
      fmt::print("\nEvery goal is met.\n");
      return;
    }
    fmt::print("\nMissed goals:\n");
    for (const std::string& line : missed_) fmt::print("  {}\n", line);
  }

 private:
  static void Row(std::string_view scene, std::string_view load, std::string_view p99, std::string_view worst,
                  std::string_view logic, std::string_view speed, std::string_view note) {
    fmt::print("{:<18} {:>8} {:>13} {:>9} {:>9} {:>8}  {}\n", scene, load, p99, worst, logic, speed, note);
    std::fflush(stdout);
  }

  template <class... Args>
  void Check(bool met, fmt::format_string<Args...> what, Args&&... args) {
    if (!met) missed_.push_back(fmt::format(what, std::forward<Args>(args)...));
  }

  std::vector<std::string> missed_;
};

int Run(const Options& options) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());

  // The first window loads the driver, which is left out of both figures.
  BareFirstPictureMilliseconds(kWidth, kHeight);
  const double bare_ms = BareFirstPictureMilliseconds(kWidth, kHeight);

  const fs::path data_folder = fs::temp_directory_path() / fmt::format("brulo-benchmark-{}", getpid());
  fs::create_directories(data_folder);
  int exit_code = EXIT_SUCCESS;
  Report report;
  {
    const Clock::time_point start = Clock::now();
    const HiddenWindow window(kWidth, kHeight);
    Bench bench(options, window, data_folder);
    const std::vector<std::string> all = bench.scene_names();
    if (all.empty() || !bench.Start(all.front())) throw std::runtime_error("the first scene cannot be loaded");
    const double first_picture_ms = MillisecondsSince(start);

    const std::vector<std::string>& scenes = options.scenes.empty() ? all : options.scenes;
    report.Header(options);
    for (const std::string& scene : scenes) {
      const SceneFigures figures = bench.Measure(scene);
      if (!figures.failure.empty()) exit_code = EXIT_FAILURE;
      report.Scene(figures);
    }
    report.FirstPicture(first_picture_ms, bare_ms);

    const double table_peak = PeakMegabytes();
    ForgetPeak();
    double first_round = 0;
    for (int round = 1; round <= options.rounds; ++round) {
      bench.PlayRound(scenes);
      if (round == 1) first_round = PeakMegabytes();
    }
    const double last_round = PeakMegabytes();
    report.Memory(std::max(table_peak, last_round), first_round, last_round, options.rounds);
  }
  report.Content(ContentMegabytes(options.content));
  report.Footer();
  fs::remove_all(data_folder);
  SDL_Quit();
  return exit_code;
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
  bench::Options options;
  CLI::App line("Plays each scene of Brulo Holiday by itself and prints how fast it runs. Run it from a release build.",
                "brulo-benchmark-scenes");
  line.add_option("--scene", options.scenes, "A scene to measure, instead of all of them")->type_name("NAME");
  line.add_option("--seconds", options.seconds, "How long each scene plays for the table (20)")
      ->check(CLI::Range(0.1f, 600.f));
  line.add_option("--round-seconds", options.round_seconds, "How long each scene plays in a round for memory (4)")
      ->check(CLI::Range(0.f, 600.f));
  line.add_option("--rounds", options.rounds, "Rounds of play for memory (3)")->check(CLI::Range(1, 100));
  line.add_option("--content", options.content, "The content")->check(CLI::ExistingDirectory)->type_name("DIR");
  line.add_option("--seed", options.seed, "Fix chance (1)");
  CLI11_PARSE(line, count, arguments);
  // Measured on the software driver, as on a machine without a graphics card.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  return bench::Run(options);
} catch (const std::exception& error) {
  std::cerr << "brulo-benchmark-scenes: " << error.what() << '\n';
  return EXIT_FAILURE;
}
