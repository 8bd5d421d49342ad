#pragma once

#include "engine/core/math.h"

namespace engine {

// What a finger or the mouse does on the UI, in screen pixels.
struct PointerEvent {
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
};

// A component takes part in the UI's events by also deriving from these. Each kind of event goes to the object that was
// touched, or else to its nearest parent with a receiver of that kind.

class ClickReceiver {
 public:
  // A press and its release, both on this object.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickReceiver() = default;
};

class PressReceiver {
 public:
  virtual void OnPointerPress(const PointerEvent& event) = 0;
  // Wherever the finger is by then; also when the press is cancelled, or turns into a parent's drag.
  virtual void OnPointerRelease(const PointerEvent&) {}

 protected:
  ~PressReceiver() = default;
};

class DragReceiver {
 public:
  // Every frame, once the finger has left the place where it went down.
  virtual void OnPointerDrag(const PointerEvent& event) = 0;

 protected:
  ~DragReceiver() = default;
};

}  // namespace engine
