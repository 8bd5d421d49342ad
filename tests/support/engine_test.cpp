/*
 * Drives a whole engine by hand: time passes only when RunFrames steps the host, and every wait,
 * touch and key press goes through it. BeginRun makes the app and listens to its log, and the
 * destructor fails the test over any error not taken by then. Scene files are remembered, so that
 * a restarted app knows them too.
 */
#include "support/engine_test.h"

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"

namespace {

// Rounds to the nearest frame, so a product of 23.9999 gives 24 and not 23.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * SteppedHost::kFramesPerSecond)); }

}  // namespace

EngineTest::EngineTest()
    : host_({.app_id = "example.test",
             .app_version = "1.0.0",
             .content_folders = {"content", content_.path()},
             .data_folder = data_.path(),
             .cache_folder = data_.path() + "/cache"}) {
  BeginRun();
}

EngineTest::~EngineTest() {
  // The app quits first, so errors logged while it shuts down are still counted.
  app_.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::BeginRun() {
  app_ = std::make_unique<App>(host_);
  Log::OnLine += [this](LogLevel level, std::string_view text) {
    logged_.emplace_back(text);
    if (level >= LogLevel::Error) errors_.emplace_back(text);
  };
  for (const std::string& file : scene_files_) Stage::AddToList(file);
}

void EngineTest::RestartApp() {
  // The old app must be gone first: assigning over it would build the new one while the old still
  // lived.
  app_.reset();
  BeginRun();
}

void EngineTest::AddScene(const std::string& name, std::string_view yaml) {
  WriteFile(scene_files_.emplace_back(name + ".yaml"), yaml);
  Stage::AddToList(scene_files_.back());
}

bool EngineTest::LoadScene(std::string_view yaml) {
  const std::string name = "Test" + std::to_string(++scenes_);
  AddScene(name, yaml);
  return Stage::LoadNow(name);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The callback may tap or wait, which comes back here; the flag keeps it from calling itself.
    if (aside_ && !in_aside_) {
      in_aside_ = true;
      aside_();
      in_aside_ = false;
    }
    host_.Step(*app_);
  }
}

void EngineTest::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float most_seconds) {
  // The condition is asked before the first frame and again after the last, so with two frames it
  // is asked three times. The time must not be negative, as the count stops only at zero.
  for (int left = FramesIn(most_seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::TouchDown(Vec2 at, int finger) {
  InputFeed::Press(finger, Screen::ToWindow(at));
  RunFrames();
}

void EngineTest::TouchMove(Vec2 to, int finger) {
  InputFeed::Move(finger, Screen::ToWindow(to));
  RunFrames();
}

void EngineTest::TouchUp(int finger) {
  InputFeed::Release(finger);
  RunFrames();
}

void EngineTest::PressKey(Key key) {
  InputFeed::PressKey(key);
  InputFeed::ReleaseKey(key);
  RunFrames();
}

void EngineTest::Tap(Vec2 at) {
  TouchDown(at);
  RunFrames(2);
  TouchUp();
  RunFrames();
}

void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
  TouchDown(from);
  // At least one move, even for zero seconds. The last fraction is exactly 1, so the finger ends
  // on the target: four moves stop at a quarter, a half, three quarters and the end.
  const int moves = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= moves; ++i) TouchMove(Lerp(from, to, static_cast<float>(i) / moves));
  TouchUp();
  RunFrames();
}
