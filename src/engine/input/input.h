#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, or the mouse while its button is down.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  // pixels from the bottom left of the picture
  Vec2 delta{0};     // since the last frame
  // It has ended without the player lifting it (lost focus, a resting hand): let go, but do not click.
  bool canceled = false;
};

// What the player does in this frame.
//
// The mouse is also a touch, and the first touch is also the pointer. A press and a release never share a frame.
// When the first touch ends while another finger is down, that one begins anew as the first touch.
class Input {
 public:
  static std::span<const Touch> touches();
  static int touch_count();
  static const Touch& touch(int index);

  // Where the first touch or the mouse is, or last was.
  static Vec2 pointer_position();
  // Something is there: a touch, or a mouse that hovers over the window.
  static bool pointer_present();
  static bool PointerWentDown();
  static bool PointerHeld();  // from the frame of the press to the one before the release
  static bool PointerWentUp();
  static bool PointerCanceled();  // it went up, and its touch was canceled
  static bool RightButtonWentDown();

  // A tablet has no keyboard: keys other than Escape are reported only on the editor platform.
  static bool KeyWentDown(Key key);
  static bool KeyHeld(Key key);
  // What was typed in this frame, for text fields: UTF-8, with '\b' for Backspace and '\n' for Return.
  static std::string_view typed_text();
};

}  // namespace engine
