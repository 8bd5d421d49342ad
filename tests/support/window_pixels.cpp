/*
 * Copies an X11 window's current pixels into an image through Xlib, using the display and window
 * handles that SDL reports.
 */
#include "support/window_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

engine::Image WindowPixels(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it is set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    throw std::runtime_error("the window is not on an X display");
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  XImage* shown = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!shown) throw std::runtime_error("the window's pixels cannot be read");
  engine::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The alpha byte is forced to 255, making each pixel opaque.
    for (int x = 0; x < width; ++x) image.at(x, y) = 0xff000000 | static_cast<uint32_t>(XGetPixel(shown, x, y));
  }
  XDestroyImage(shown);
  return image;
}
