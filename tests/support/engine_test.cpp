#include "support/engine_test.h"

EngineTest::EngineTest() : app_(std::make_unique<App>()) {
  Content::Mount("content");
  Content::Mount(content_.path());
  Log::OnLine += [this](LogLevel level, std::string_view text) {
    if (level >= LogLevel::Error) errors_.emplace_back(text);
  };
}

EngineTest::~EngineTest() {
  app_.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::AddScene(const std::string& name, std::string_view yaml) {
  WriteFile(name + ".yaml", yaml);
  Stage::AddToList(name + ".yaml");
}

bool EngineTest::LoadScene(std::string_view yaml) {
  const std::string name = "Test" + std::to_string(++scenes_);
  AddScene(name, yaml);
  return Stage::LoadNow(name);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
