/*
 * Opens an SDL window and drives the app's frames in it. Run drains the event queue, runs one
 * frame and sleeps until the next is due, until the app quits or a stop signal comes. HandleEvents
 * sends window events to the app and the picture, and input to FeedWindowInput. MeasureWindow
 * keeps the window's size in pixels and its pixels per point, which turn SDL's coordinates into
 * pixels, so it has to run again after a change of size or display.
 */
#include "engine/device/window_host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/app.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/device/stop_signals.h"
#include "engine/device/window_input.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Whole nanoseconds: 16,666,666 of them, so at most about 60 frames a second.
constexpr std::chrono::nanoseconds kShortestFrame(1'000'000'000 / 60);
// After a stall of half a second the app moves on by only 0.1 s, so motion slows instead of
// leaping.
constexpr float kLongestFrameSeconds = 0.1f;
// How long a hidden window sleeps before it looks for a stop signal.
constexpr int kHiddenNapMilliseconds = 250;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

// Only drivers that show something: SDL would otherwise settle for an unseen window.
// A failed try at Wayland prints a complaint of its own, so it is tried only where it runs.
const char* VisibleDrivers() { return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM"; }

SDL_Window* OpenWindow(const HostSettings& settings) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
  // The minimum gives way to a smaller request: settings of 240 by 600 lead to a minimum of 240 by
  // 180.
  SDL_SetWindowMinimumSize(window, std::min(kSmallestWidth, settings.width),
                           std::min(kSmallestHeight, settings.height));
  return window;
}

}  // namespace

// The driver hint must come before SDL_InitSubSystem, which picks the driver.
WindowHost::Video::Video() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());  // The environment's own choice still wins.
  // SDL would otherwise turn interrupt and terminate signals into quit events; Run asks
  // StopSignals instead.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without this a touch would arrive a second time as a mouse event, and press two fingers in
  // InputFeed.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL holds the screen saver off by default; here that is left to KeepScreenAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("There is no display to open the window on ({}).", SDL_GetError()));
  }
}

// Shuts down all of SDL. As video_ is declared first it is destroyed last, after the picture, the
// sound and the window.
WindowHost::Video::~Video() { SDL_Quit(); }

// The members start in the order of their declaration, so video_ is ready before the window opens.
// The window reads settings_, because the parameter has been moved from by then.
WindowHost::WindowHost(HostSettings settings)
    : Host(std::move(settings)),
      window_(OpenWindow(settings_), SDL_DestroyWindow),
      sound_(OpenSoundCardAside()),
      picture_(OpenWindowPicture(window_.get())) {
  SDL_PumpEvents();  // The desktop may have given the window another size already.
  MeasureWindow();
}

WindowHost::~WindowHost() = default;

void WindowHost::Run(App& app) {
  // Set one frame back, so that the first frame sees about 1/60 s pass and not zero.
  Clock::time_point last_frame = Clock::now() - kShortestFrame;
  Clock::time_point next_frame = Clock::now();
  while (!Device::quit_requested() && !StopSignals::received()) {
    HandleEvents(app);
    if (app.in_background()) {
      // With no place to put it, the event stays in the queue for HandleEvents; its arrival ends
      // the nap early.
      SDL_WaitEventTimeout(nullptr, kHiddenNapMilliseconds);
      // The hidden time is forgotten: the first frame after it counts about 1/60 s.
      last_frame = Clock::now() - kShortestFrame;
      continue;
    }
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(last_frame, now);
    app.RunFrame(std::min(passed.count(), kLongestFrameSeconds));

    // Frames that came late are not made up for: some motion is per frame.
    next_frame = std::max(next_frame + kShortestFrame, Clock::now());
    // A frame due at 100 ms that ends at 105 waits until 116.7. If it ends at 130, the next starts
    // at once and the one after is due at 146.7.
    std::this_thread::sleep_until(next_frame);
  }
}

void WindowHost::HandleEvents(App& app) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      // Run looks for the request only at the top of its loop, so a visible app still gets this
      // turn's frame.
      Device::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window, app);
    } else if (!app.in_background()) {
      // Input is dropped in the background. Events are taken in order, so a resize earlier in the
      // queue already counts for this position.
      FeedWindowInput(event, size_, pixels_per_point_);
    }
  }
}

void WindowHost::Handle(const SDL_WindowEvent& event, App& app) {
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return app.set_in_background(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return app.set_in_background(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return app.set_focused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_LEAVE:
      return InputFeed::EndHover();
    case SDL_WINDOWEVENT_EXPOSED:
      return picture_->Redraw();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have another density, even where the size in points stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return MeasureWindow();
  }
}

// SDL gives the window's size in points and in pixels. A window of 1280 by 720 points with 2560 by
// 1440 pixels has 2 pixels per point. Sizes of 0 become 1, so the ratio is never zero or a
// division by zero.
void WindowHost::MeasureWindow() {
  SDL_Point points, pixels;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
  size_ = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
  pixels_per_point_ = size_ / Vec2(std::max(points.x, 1), std::max(points.y, 1));
}

// Takes pixels, while SDL wants points: at 2 pixels per point, a width of 1920 becomes 960. Full
// screen is left first, as the size is meant for an ordinary window. Measuring at once lets
// window_size() follow before the size event arrives.
void WindowHost::ResizeWindow(int width, int height) {
  SDL_SetWindowFullscreen(window_.get(), 0);
  SDL_SetWindowSize(window_.get(), std::lround(width / pixels_per_point_.x), std::lround(height / pixels_per_point_.y));
  MeasureWindow();
}

void WindowHost::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void WindowHost::ShowFrame() { Graphics::Show(*picture_); }

std::int64_t WindowHost::utc_milliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int WindowHost::local_offset_seconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC at this moment, daylight saving included: 7200 where clocks are two hours
  // ahead.
  return static_cast<int>(local.tm_gmtoff);
}

Reachability WindowHost::reachability() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  bool connected = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface may be listed without an address, so the pointer is checked before its family
    // is read.
    if (!each->ifa_addr || (each->ifa_flags & IFF_LOOPBACK) || !(each->ifa_flags & IFF_RUNNING)) continue;
    // Linux also lists link-level entries; only an IPv4 or IPv6 address counts. Nothing is sent,
    // so this doesn't show that the internet answers.
    connected |= each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6;
  }
  freeifaddrs(interfaces);
  return connected ? Reachability::LocalNetwork : Reachability::None;
}

// SDL hands the link to the desktop's opener as one argument, with no shell between.
bool WindowHost::OpenLink(const std::string& link) {
  // Zero means that the opener was launched, not that the page was shown.
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  Log::Warning("The link {} cannot be opened: {}", link, SDL_GetError());
  return false;
}

}  // namespace engine
