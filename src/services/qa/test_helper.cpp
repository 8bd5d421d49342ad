/*
 * Draws the testers' overlay and keeps the figures it shows. Log lines reach Record through an
 * event and become short, size-bounded entries, while ad and scene events update a count and a
 * start time. OnLateFrame moves the button every frame but samples the frame rate and rebuilds the
 * text at most once a second, so OnGui mostly draws stored strings. While the error log is open it
 * replaces the rest of the overlay and switches the event system off.
 */
#include "services/qa/test_helper.h"

#include "engine/device/screen.h"
#include "engine/graphics/gui.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_controller_base.h"
#include "services/ads/ads_manager.h"

namespace Zuv {
namespace {

using Helper = HiddenInformation::TestHelper;
// The slider runs over twice the time scale, so 6 here means a scale of 3.
constexpr float kSlowFps = 15, kFairFps = 50, kMostScale = 6;

}  // namespace

// Sizes follow the screen: at 1000 by 2000 the button sits at (10, 1000), is 130 wide and 60 high,
// and the font is 30. Each subscription made here has its removal in OnDisabled; keep the two in
// step.
void Helper::OnEnabled() {
  const float w = Screen::size().x, h = Screen::size().y;
  mainBtnRect = {0.01f * w, 0.5f * h, 0.065f * std::max(w, h), 0.06f * std::min(w, h)};
  systemInfoRect = {5, 0, 0.5f * w, 0.5f * h};
  fontSize = std::floor(mainBtnRect.height / 2);
  Log::OnLine += {this, &Helper::Record};
  AdsManager::OnInterstitialShown += {this, &Helper::CountShown};
  AdsManager::OnRewardedShown += {this, &Helper::CountShown};
  Stage::OnActiveSceneChanged += {this, &Helper::SceneChanged};
  scene_since_ = Time::now();
}

void Helper::OnDisabled() {
  Log::OnLine -= {this, &Helper::Record};
  AdsManager::OnInterstitialShown -= {this, &Helper::CountShown};
  AdsManager::OnRewardedShown -= {this, &Helper::CountShown};
  Stage::OnActiveSceneChanged -= {this, &Helper::SceneChanged};
}

void Helper::Record(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error && level != LogLevel::Exception) return;
  ++errorsCount;
  // The first line is the message, and the next three that are not blank say where it came from.
  const size_t first_end = std::min(message.find('\n'), message.size());
  std::string entry = fmt::format("-- {}\n", message.substr(0, first_end));
  // Long lines wrap when drawn, so their extra rows are counted for the log's height: 120
  // characters at 55 a row add 2.
  additionalLine += static_cast<int>(first_end / kWrapColumns);
  int stack_lines = 0;
  // With no line break in the message, line_start begins past the end and the loop is skipped.
  for (size_t line_start = first_end + 1; line_start < message.size() && stack_lines < kStackLines;) {
    const size_t end = std::min(message.find('\n', line_start), message.size());
    const std::string_view part = message.substr(line_start, end - line_start);
    // Moves on before the blank-line test; otherwise the `continue` would read the same blank line
    // forever.
    line_start = end + 1;
    if (part.empty()) continue;
    ++stack_lines;
    entry += fmt::format(" > {}\n", part);
    additionalLine += static_cast<int>(part.size() / kWrapColumns);
  }
  entry += "\n";
  // The four bytes cut off make room for "...\n", so a cut entry is exactly kMostEntryBytes long
  // and still ends its line.
  if (entry.size() > kMostEntryBytes) entry = entry.substr(0, kMostEntryBytes - 4) + "...\n";
  errors_bytes_ += entry.size();
  errorsList.push_back(std::move(entry));
  // Drops the oldest entries first. One entry is far smaller than the whole limit, so the newest
  // one always stays.
  while (errors_bytes_ > kMostLogBytes) {
    errors_bytes_ -= errorsList.front().size();
    errorsList.pop_front();
  }
}

std::string Helper::ErrorsText() const {
  std::string text;
  for (const std::string& entry : errorsList) text += entry;
  return text;
}

void Helper::OnLateFrame() {
  const float h = Screen::size().y;
  const Vec2 pointer = Input::pointer_position();
  // The pointer's y is measured from the bottom and the GUI's from the top: on a screen 2000 high,
  // 1500 becomes 500.
  const Vec2 gui_pointer{pointer.x, h - pointer.y};
  const Vec2 centre = mainBtnRect.min() + mainBtnRect.size() / 2.f;
  if (Input::PointerWentDown() && Rect::Between(mainBtnRect.min(), mainBtnRect.max()).Contains(gui_pointer)) {
    // Keeps the offset from finger to centre so the button doesn't jump when grabbed. With the
    // centre at (75, 1030) and a touch at (85, 1020) it is (-10, 10); dragging to (185, 1020) then
    // moves the button's x from 10 to 110.
    startTouch = centre - gui_pointer;
    drag = true;
  }
  if (drag && Input::PointerHeld()) {
    const Vec2 moved = gui_pointer + startTouch - mainBtnRect.size() / 2.f;
    mainBtnRect.x = moved.x;
    mainBtnRect.y = moved.y;
  }
  if (Input::PointerWentUp()) drag = false;

  if (Time::real_now() <= nextUpdateTime) return;
  nextUpdateTime = Time::real_now() + 1;
  // Taken from this single frame, not averaged: 0.03125 seconds gives 32. A zero delta gives 0
  // instead of a division by zero.
  lastFPS = Time::real_delta() > 0 ? static_cast<int>(1 / Time::real_delta()) : 0;
  if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
  if (open) Rebuild();
}

void Helper::Rebuild() {
  const Ref<Scene> scene = Stage::active_scene();
  // Minutes don't roll over into hours, so 3725 seconds reads 62:05.
  const int seconds = static_cast<int>(Time::real_now());
  totalSystemInfo_ =
      fmt::format("Scene: <b>{}</b> : {:.0f} sec\nInter: {} (Count {}) {}\nBanner: {}\nTime: {:02}:{:02}",
                  scene ? scene->name() : "", Time::now() - scene_since_,
                  AdsManager::IsAdReady(AdKind::Interstitial) ? "Ready" : "Loading", interShownCount,
                  AdsManager::GetInfoLastActiveAd(AdKind::Interstitial),
                  AdsManager::GetBannerVisible() ? fmt::format("{} sec visible", bannerVisibleTime)
                                                 : fmt::format("HIDDEN (Total {} sec)", bannerVisibleTime),
                  seconds / 60, seconds % 60);
  // Below 15 is red, 15 to 49 orange, and 50 or more has no tag. The closing test uses the higher
  // bound because it covers both colours.
  if (lastFPS < kSlowFps) {
    totalSystemInfo_ += "<color=red>";
  } else if (lastFPS < kFairFps) {
    totalSystemInfo_ += "<color=orange>";
  }
  totalSystemInfo_ += fmt::format(" FPS: {}", lastFPS);
  if (lastFPS < kFairFps) totalSystemInfo_ += "</color>";
}

void Helper::OnGui() {
  const float w = Screen::size().x, h = Screen::size().y;
  if (openErrorsLog) {
    scrollPosition = Gui::BeginScroll({5, 0, w - 15, h}, scrollPosition, errorContentRect.size());
    // The button spans the content, so a tap on the text closes the log. The result is acted on
    // only after EndScroll, which keeps the scroll calls paired.
    const bool close = Gui::Button({0, 0, errorContentRect.width - 20, errorContentRect.height}, "", fontSize);
    Gui::Label(errorContentRect, errorContent, fontSize);
    Gui::EndScroll();
    if (close) {
      errorContent.clear();
      EventSystem::set_enabled(ui_was_enabled_);
      openErrorsLog = false;
    }
    return;
  }
  if (Gui::Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS), fontSize)) open = !open;
  if (open) {
    Gui::Label(systemInfoRect, totalSystemInfo_, fontSize);
    const Rect slider{mainBtnRect.x + 1.1f * mainBtnRect.width, mainBtnRect.y, 3 * mainBtnRect.width,
                      mainBtnRect.height};
    const float value = Gui::Slider(slider, Time::scale() * 2, 0, kMostScale);
    if (value != Time::scale() * 2) {
      // Rounds down to half steps: a slider value of 3.7 becomes 3, a scale of 1.5.
      Time::set_scale(std::floor(value) * 0.5f);
      if (std::exchange(firstChange, false)) {
        for (const auto& group : Audio::AudioControllerBase::GetGroups()) group->set_HandleTimeScale(true);
      }
    }
    Gui::Label({slider.x, slider.y - mainBtnRect.height, slider.width, mainBtnRect.height},
               fmt::format("<b>Scale x{}</b>", Time::scale()), fontSize);
  }
  if (errorsCount > 0 &&
      Gui::Button({mainBtnRect.x, mainBtnRect.max().y + 3, 2 * mainBtnRect.width, mainBtnRect.height},
                  fmt::format("ERRORS: {}", errorsCount), fontSize)) {
    // A snapshot: errors logged while the log is open appear in it only at the next opening.
    errorContent = ErrorsText();
    const int feeds = static_cast<int>(std::ranges::count(errorContent, '\n'));
    Log::Info("Font size = {} lines: {}", fontSize, feeds);
    errorContentRect = {0, 0, 0.95f * w, Gui::LineHeight(fontSize) * static_cast<float>(feeds + additionalLine)};
    scrollPosition.y = errorContentRect.height;
    // Saved before switching off, so closing restores what was there. This button isn't drawn
    // while the log is open, so the saved value can't be overwritten by our own false.
    ui_was_enabled_ = EventSystem::enabled();
    EventSystem::set_enabled(false);
    openErrorsLog = true;
  }
}

}  // namespace Zuv
