#include "engine/app.h"

#include "engine/animation/timeline.h"
#include "engine/audio/mixer.h"
#include "engine/components.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/sequences.h"
#include "engine/scene/stage.h"

namespace engine {

App::App() { RegisterEngine(catalog()); }

App::~App() {
  Stage::DestroyEverything();
  ResetSlots();
}

bool App::Start(std::string_view first_scene) {
  for (const auto entry : catalog().before_first_scene) Guarded({}, entry);
  if (!Stage::LoadNow(first_scene)) return false;
  for (const auto entry : catalog().after_first_scene) Guarded({}, entry);
  return true;
}

void App::RunFrame(float seconds) {
  Time::BeginFrame(seconds);
  Mixer::Advance();
  // input

  Stage::AdvanceLoads();
  Lifecycle::RunFirstFrames();
  while (Time::TakeFixedStep()) {
    Lifecycle::Run(Hook::FixedStep);
    // physics
    Sequences::RunAfterFixedStep();
  }

  // ui events

  Lifecycle::Run(Hook::Frame);
  Sequences::RunDue();
  Timeline::AdvanceAll();
  // animators

  Lifecycle::Run(Hook::LateFrame);

  // drawing
  Lifecycle::Run(Hook::Rendered);

  Sequences::RunAtEndOfFrame();
  Lifecycle::FinishFrame();
}

}  // namespace engine
