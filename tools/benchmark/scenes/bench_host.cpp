#include "bench_host.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/openal_device.h"
#include "engine/audio/opening_sound_device.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"

namespace bench {

using namespace engine;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void WaitUntilDrawn(SDL_Window* window) {
  // Reading a pixel waits until the driver has drawn them all.
  uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::string RendererName() {
  constexpr unsigned kRendererString = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kRendererString) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "an unknown OpenGL driver";
}

HiddenWindow::HiddenWindow(int width, int height)
    : window_(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL)) {
  if (!window_) throw std::runtime_error(std::string("cannot open a window off screen: ") + SDL_GetError());
}

HiddenWindow::~HiddenWindow() { SDL_DestroyWindow(window_); }

double BareFirstPictureMilliseconds(int width, int height) {
  const Clock::time_point start = Clock::now();
  const HiddenWindow window(width, height);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) throw std::runtime_error(std::string("cannot make an OpenGL renderer: ") + SDL_GetError());
  SDL_SetRenderDrawColor(renderer, 250, 240, 230, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  WaitUntilDrawn(window.get());
  const double milliseconds = MillisecondsSince(start);
  SDL_DestroyRenderer(renderer);
  return milliseconds;
}

BenchHost::BenchHost(HostSettings settings, SDL_Window* window) : SteppedHost(std::move(settings)), window_(window) {
  // Clips are decoded on first use, and the device opens aside while the game starts, as in play. The mixing itself
  // is left out: a sound card does it on a thread of its own, and tests have none.
  set_sound(std::make_unique<OpeningSoundDevice>(
      [] { return std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Loopback); },
      "sound is left out of the figures"));
  picture_ = OpenWindowPicture(window);
}

BenchHost::~BenchHost() = default;

void BenchHost::ShowFrame() {
  if (!drawing_) return;
  const Clock::time_point start = Clock::now();
  Graphics::Show(*picture_);
  WaitUntilDrawn(window_);
  drawing_milliseconds_ += MillisecondsSince(start);
}

}  // namespace bench
