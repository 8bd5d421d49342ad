#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

// The host's side of Input. Positions are pixels from the window's top left; nothing shows before the next frame.
class InputFeed {
 public:
  static void Press(int finger, Vec2 position);
  static void Move(int finger, Vec2 position);
  static void Release(int finger);
  static void Cancel(int finger);

  // The mouse, whether or not its button is down.
  static void Hover(Vec2 position);
  static void EndHover();
  static void PressRightButton();

  // Again without a release, it is the keyboard repeating.
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void Type(std::string_view text);

  // Lets go of every touch and key.
  static void LoseFocus();

  // For the app.
  static void BeginFrame(float real_seconds);
};

}  // namespace engine
