#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/app.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"

// A running engine without the game. The test's own files lie over the real content.
// An error or exception in the log fails the test, unless the test takes it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  Catalog& catalog() { return app_->catalog(); }
  void WriteFile(std::string_view path, std::string_view text) { content_.Write(path, text); }
  // Writes "<name>.yaml" and adds it to the scene list.
  void AddScene(const std::string& name, std::string_view yaml);
  // The same, and loads it at once.
  bool LoadScene(std::string_view yaml);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  // The errors and exceptions logged since last asked.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  TempFolder content_;
  std::vector<std::string> errors_;
  int scenes_ = 0;
  std::unique_ptr<App> app_;
};
