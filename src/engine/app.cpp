/*
 * Sets the engine up for a host, runs its frames and takes it down again. The systems keep their
 * state outside App, which holds just the host and two flags. RunFrame fixes the order in which
 * they work: clocks, sound and input come first, then loads and fixed steps, pointer events, the
 * frame's own hooks and animation, and last layout and drawing.
 */
#include "engine/app.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/mixer.h"
#include "engine/components.h"
#include "engine/core/clock.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/host.h"
#include "engine/device/screen.h"
#include "engine/device/web_request.h"
#include "engine/graphics/gui.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/sequences.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

App::App(Host& host) : host_(host) {
  for (const std::string& folder : host.settings().content_folders) Content::Mount(folder);
  Random::Seed(host.settings().seed);
  Mixer::Use(host.sound());
  Stage::OnScenesReplaced += &Screen::TakeWindowAspect;
  RegisterEngine(catalog());
}

App::~App() {
  // Components hear of the quit while they still exist, and the preferences are saved after they
  // are gone, so values set during either step are kept.
  Lifecycle::SendToAll("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
  Stage::DestroyEverything();
  Preferences::Save();
  // What is being read ahead reads the content, which ends with the slots.
  Data::FinishReadingAhead();
  ResetSlots();
}

bool App::Start(std::string_view first_scene) {
  if (!Stage::ExpectListed(first_scene)) return false;
  // A broken file that the start needs is told in one line, as a broken first scene is, and the game does not start.
  try {
    SortingLayer::ReadList();
    for (const auto entry : catalog().before_first_scene) {
      try {
        entry();
      } catch (const ContentError&) {
        // Passed on to the outer handler, which ends the start. Other exceptions are logged and
        // the next entry point still runs.
        throw;
      } catch (const std::exception& error) {
        Log::Exception(error);
      }
    }
  } catch (const ContentError& error) {
    Log::Write(LogLevel::Error, error.what());
    return false;
  }
  if (!Stage::LoadNow(first_scene)) return false;
  for (const auto entry : catalog().after_first_scene) Guarded({}, entry);
  return true;
}

void App::RunFrame(float seconds) {
  Time::BeginFrame(seconds);
  Mixer::Advance();
  InputFeed::BeginFrame(seconds);
  WebRequest::AdvanceAll();

  Stage::AdvanceLoads();
  Lifecycle::RunFirstFrames();
  // Runs as often as the clock has a fixed step due, which can be several times in a frame or not
  // at all.
  while (Time::TakeFixedStep()) {
    Lifecycle::Run(Hook::FixedStep);
    Physics::Step();
    Sequences::RunAfterFixedStep();
  }

  EventSystem::SendEvents();
  Physics::SendPointerMessages(EventSystem::IsPointerOverUi());

  Lifecycle::Run(Hook::Frame);
  Sequences::RunDue();
  // Tweens and animators come after the frame hooks and before the late ones, so late hooks and
  // layout see the values written here.
  Timeline::AdvanceAll();
  Animator::AdvanceAll();

  Lifecycle::Run(Hook::LateFrame);

  Canvas::LayOutAll();
  Gui::RunFrame();
  Guarded("Drawing", [this] { host_.ShowFrame(); });
  Lifecycle::Run(Hook::Rendered);

  Sequences::RunAtEndOfFrame();
  Lifecycle::FinishFrame();
}

void App::set_in_background(bool in_background) {
  // Stores the new state and leaves if it is the old one, so a repeated call sends no second
  // message.
  if (std::exchange(in_background_, in_background) == in_background) return;
  // Focus goes before the pause message and comes back after the one that ends it, so components
  // never hear that they are focused while paused.
  if (in_background) set_focused(false);
  Mixer::Suspend(in_background);
  Lifecycle::SendToAll("OnAppPaused", [&](Component& component) { component.OnAppPaused(in_background); });
  // Saved after the message, so that what components store in OnAppPaused is included.
  in_background ? Preferences::Save() : set_focused(true);
}

void App::set_focused(bool focused) {
  // Comes before the test for a change, so touches are let go even if focus was already lost.
  if (!focused) InputFeed::LoseFocus();
  if (std::exchange(focused_, focused) == focused) return;
  Lifecycle::SendToAll("OnAppFocused", [&](Component& component) { component.OnAppFocused(focused); });
}

}  // namespace engine
