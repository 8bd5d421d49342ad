#pragma once

#include "engine/core/math.h"

namespace engine {

// The picture that the game is shown in, in pixels from its bottom left.
//
// It keeps the aspect that its scene was loaded with, so that a resized window never uncovers the edge of a scene;
// the rest of the window is black bars.
class Screen {
 public:
  static constexpr float kNarrowestAspect = 4.0f / 3;
  static constexpr float kWidestAspect = 19.5f / 9;
  static constexpr int kNeverSleep = -1;

  static int width();
  static int height();
  static Vec2 size();
  static float aspect();
  // The part that no notch or rounded corner covers.
  static Rect safe_area();

  // How the device is held, and whether the app may turn upright with it.
  static bool is_landscape();
  static bool may_turn_upright();

  // Seconds without a touch until the screen may go dark, or kNeverSleep.
  static int sleep_timeout();
  static void set_sleep_timeout(int seconds);

  // Asks for a window of this size; the picture takes its aspect.
  static void Resize(int width, int height);

  // For hosts, which count pixels from the window's top left.
  static Vec2 FromWindow(Vec2 position);
  static Vec2 ToWindow(Vec2 position);
  // For the app: takes the window's aspect for a new scene.
  static void TakeWindowAspect();
};

}  // namespace engine
