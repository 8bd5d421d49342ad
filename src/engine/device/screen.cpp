/*
 * Fits the game's picture into the host's window. A stored aspect, taken from the window on first
 * use and again by TakeWindowAspect(), sets the picture's size; the bars are half of what the
 * window has left over, and positions are shifted by them.
 */
#include "engine/device/screen.h"

#include "engine/core/slot.h"
#include "engine/device/host.h"

namespace engine {
namespace {

constexpr int kSystemSleepTimeout = 60;

float WindowAspect() {
  const Vec2 window = Host::current().window_size();
  // A square window gives 1, which is raised to 4/3; 2400 by 1000 gives 2.4, which is lowered to
  // about 2.17.
  return std::clamp(window.x / window.y, Screen::kNarrowestAspect, Screen::kWidestAspect);
}

struct ScreenState {
  float aspect = WindowAspect();
  int sleep_timeout = kSystemSleepTimeout;
};

Slot<ScreenState> state;

// The width of the bars at the left and at the bottom.
Vec2 Bars() {
  const Vec2 spare = Host::current().window_size() - Screen::size();
  // Rounded down to whole pixels, so an odd spare pixel goes to the right or the top.
  return {std::floor(spare.x / 2), std::floor(spare.y / 2)};
}

}  // namespace

Vec2 Screen::size() {
  const Vec2 window = Host::current().window_size();
  // With an aspect of 16/9, a window of 1600 by 720 gives a width of 1280, and a height of 900
  // that is cut to 720.
  return {std::clamp(std::round(window.y * state->aspect), 1.f, window.x),
          std::clamp(std::round(window.x / state->aspect), 1.f, window.y)};
}

int Screen::width() { return static_cast<int>(size().x); }
int Screen::height() { return static_cast<int>(size().y); }
float Screen::aspect() { return state->aspect; }

Rect Screen::safe_area() {
  const Rect in_window = Host::current().safe_area();
  // Moved from window to picture coordinates, then cut to the picture, since the host's area may
  // reach under the bars.
  return Rect::Around(in_window.center() - Bars(), in_window.size()).Intersection(Rect::Between(Vec2(0), size()));
}

bool Screen::is_landscape() {
  const Vec2 window = Host::current().window_size();
  return window.x >= window.y;
}

bool Screen::may_turn_upright() { return Host::current().settings().may_turn_upright; }

int Screen::sleep_timeout() { return state->sleep_timeout; }

void Screen::set_sleep_timeout(int seconds) {
  state->sleep_timeout = seconds;
  Host::current().KeepScreenAwake(seconds == kNeverSleep);
}

void Screen::Resize(int width, int height) {
  // At least 1 each way, because WindowAspect() divides by the height.
  Host::current().ResizeWindow(std::max(width, 1), std::max(height, 1));
  TakeWindowAspect();
}

Vec2 Screen::FromWindow(Vec2 position) {
  // In a 1600 by 720 window with side bars of 160, (200, 20) from the top left becomes (40, 700)
  // from the bottom left.
  return Vec2(position.x, Host::current().window_size().y - position.y) - Bars();
}

Vec2 Screen::ToWindow(Vec2 position) {
  position += Bars();
  return {position.x, Host::current().window_size().y - position.y};
}

void Screen::TakeWindowAspect() { state->aspect = WindowAspect(); }

}  // namespace engine
