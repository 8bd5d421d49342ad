#include "engine/device/window_host.h"

#include <gmock/gmock.h>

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
TEST(WindowHostTest, RunsAtMostSixtyFramesASecondAndClampsALongFrame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TempFolder data;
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
  unsetenv("SDL_VIDEODRIVER");

  ASSERT_EQ(deltas.size(), kFrames);
  EXPECT_FLOAT_EQ(deltas[kSlowFrame], 0.1f);
  // Without the slow frame, the others take at least their sixtieth of a second between them.
  EXPECT_GE(seconds - 0.3, (kFrames - 2) / 60.0);
  for (const float delta : deltas) EXPECT_LE(delta, 0.1f);
}

}  // namespace
