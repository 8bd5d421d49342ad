#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/input/key.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"

// A running engine without the game, on the stepped host with a data folder of its own.
// The test's own files lie over the real content. An error or exception in the log fails the test, unless the test
// takes it. Positions are the screen's pixels, from the bottom left.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = SteppedHost::kFrameSeconds;

  EngineTest();
  ~EngineTest() override;

  // The platform, the locale and the trusted certificates are in host().settings(), and may change at any time.
  SteppedHost& host() { return host_; }
  App& running_app() { return *app_; }
  Catalog& catalog() { return app_->catalog(); }
  // Quits, and begins a new run with the same files.
  void RestartApp();

  void WriteFile(std::string_view path, std::string_view text) { content_.Write(path, text); }
  // Writes "<name>.yaml" and adds it to the scene list.
  void AddScene(const std::string& name, std::string_view yaml);
  // The same, and loads it at once.
  bool LoadScene(std::string_view yaml);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Runs before each frame, as a player who also answers what the game shows unasked (an ad, a question). While it
  // runs frames of its own, it is not called again.
  void set_aside(std::function<void()> aside) { aside_ = std::move(aside); }
  // False when it has still not come true after that long.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float most_seconds = 60);

  // Each runs one frame.
  void TouchDown(Vec2 at, int finger = 0);
  void TouchMove(Vec2 to, int finger = 0);
  void TouchUp(int finger = 0);
  void PressKey(Key key);
  // These run as many as a finger would need.
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);

  // The errors and exceptions logged since last asked.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  // Every line so far, of any level.
  const std::vector<std::string>& logged() const { return logged_; }

 private:
  void BeginRun();

  std::function<void()> aside_;
  bool in_aside_ = false;
  TempFolder content_, data_;
  std::vector<std::string> errors_, logged_, scene_files_;
  int scenes_ = 0;
  SteppedHost host_;
  std::unique_ptr<App> app_;
};
