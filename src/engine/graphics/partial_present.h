#pragma once

#include <optional>

namespace engine {

// Shows parts of a window's back buffer on the screen without swapping it, where the window's OpenGL driver can copy a
// part of the back buffer to the front. The back buffer then keeps every pixel from one frame to the next, so that a
// frame need be drawn, and shown, only where it changed.
class PartialPresent {
 public:
  // For the window of the current OpenGL context; none where its driver cannot.
  static std::optional<PartialPresent> Open();

  // A rectangle of the window's pixels, counted from the top left of a window `window_height` pixels high.
  void Show(int x, int y, int width, int height, int window_height) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  PartialPresent(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace engine
