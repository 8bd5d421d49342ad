#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/device/stepped_host.h"

struct SDL_Window;

namespace bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

// Returns when the driver has really drawn all that it was given: a software driver may still be at work after a
// present.
void WaitUntilDrawn(SDL_Window* window);
// What draws, as the driver names it.
std::string RendererName();

// An OpenGL window that is on no display, at a size of its own. The offscreen video driver must be set up.
class HiddenWindow {
 public:
  HiddenWindow(int width, int height);
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  ~HiddenWindow();

  SDL_Window* get() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
};

// How long a bare window takes to show its first picture: opening, a renderer, one cleared frame, drawn.
double BareFirstPictureMilliseconds(int width, int height);

// The stepped host, drawing every frame on a hidden window as the window host would, and timing that drawing.
// Sound goes to OpenAL, so clips are decoded on first use as in play.
class BenchHost final : public engine::SteppedHost {
 public:
  // The window outlives the host.
  BenchHost(engine::HostSettings settings, SDL_Window* window);
  ~BenchHost() override;

  bool drawing() const { return drawing_; }
  void set_drawing(bool drawing) { drawing_ = drawing; }
  // Summed over all frames so far.
  double drawing_milliseconds() const { return drawing_milliseconds_; }

  engine::Picture& picture() override { return *picture_; }
  void ShowFrame() override;

 private:
  SDL_Window* window_;
  std::unique_ptr<engine::Picture> picture_;
  bool drawing_ = true;
  double drawing_milliseconds_ = 0;
};

}  // namespace bench
