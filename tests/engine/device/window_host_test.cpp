#include "engine/device/window_host.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "engine/app.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"

namespace {

constexpr int kFrames = 30;
constexpr int kSlowFrame = 5;

// Writes down each frame's real time, dawdles in one frame, and quits after a few.
class Stopwatch : public Component {
 public:
  void OnFrame() override {
    deltas.push_back(Time::real_delta());
    if (deltas.size() == kSlowFrame) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (deltas.size() == kFrames) Device::Quit();
  }

  std::vector<float> deltas;
};

// The real window, on SDL's unseen driver.
class WindowHostTest : public testing::Test {
 protected:
  WindowHostTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  ~WindowHostTest() override { unsetenv("SDL_VIDEODRIVER"); }

  const TempFolder data;
};

double ThreadSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(WindowHostTest, RunsAtMostSixtyFramesASecondAndClampsALongFrame) {
  std::vector<float> deltas;
  double seconds = 0;
  {
    WindowHost host({.content_folders = {"content"}, .data_folder = data.path(), .cache_folder = data.path()});
    App app(host);
    const Ref<Stopwatch> stopwatch = SceneObject::Create("Stopwatch")->Add<Stopwatch>();
    const auto start = std::chrono::steady_clock::now();
    host.Run(app);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    deltas = stopwatch->deltas;
  }

  ASSERT_EQ(deltas.size(), kFrames);
  EXPECT_FLOAT_EQ(deltas[kSlowFrame], 0.1f);
  // Without the slow frame, the others take at least their sixtieth of a second between them.
  EXPECT_GE(seconds - 0.3, (kFrames - 2) / 60.0);
  for (const float delta : deltas) EXPECT_LE(delta, 0.1f);
}

TEST_F(WindowHostTest, AHiddenWindowRunsNoFramesAndNapsUntilItIsClosed) {
  WindowHost host({.content_folders = {"content"}, .data_folder = data.path(), .cache_folder = data.path()});
  App app(host);
  const Ref<Stopwatch> stopwatch = SceneObject::Create("Stopwatch")->Add<Stopwatch>();
  // As the desktop would say it, after the window's own news of being shown.
  SDL_Event hidden{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_HIDDEN}};
  SDL_PushEvent(&hidden);
  std::jthread closer([] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  const double start = ThreadSeconds();
  host.Run(app);
  EXPECT_LT(ThreadSeconds() - start, 0.1);
  EXPECT_TRUE(stopwatch->deltas.empty());
}

}  // namespace
