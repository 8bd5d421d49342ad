/*
 * Translates SDL's input events into calls on InputFeed. FeedWindowInput first turns positions
 * into window pixels, with y still growing downwards, and then hands buttons, fingers and keys to
 * their helpers. The mouse's left button acts as one more finger, so a click and a touch take the
 * same path.
 */
#include "engine/device/window_input.h"

#include <SDL.h>

#include "engine/input/input_feed.h"

namespace engine {
namespace {

// Touch ids are masked to zero or more, so none can clash with this one.
constexpr int kMouseFinger = -1;

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
  const bool pressed = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT && pressed) InputFeed::PressRightButton();
  if (event.button != SDL_BUTTON_LEFT) return;
  if (pressed) return InputFeed::Press(kMouseFinger, position);
  // Release takes no position, so the finger is first moved to where the button came up.
  InputFeed::Move(kMouseFinger, position);
  InputFeed::Release(kMouseFinger);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 position) {
  // A laptop's pad reports fingers too, but they only steer the mouse. Without video SDL knows no devices, and asking
  // it then would crash.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  // Keeps the low 31 bits of SDL's 64-bit id, which fit an int and are never negative.
  const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
  if (event.type == SDL_FINGERDOWN) return InputFeed::Press(finger, position);
  InputFeed::Move(finger, position);
  if (event.type == SDL_FINGERUP) InputFeed::Release(finger);
}

// Keys are matched by SDL's name for them, which follows the keyboard layout; unknown ones are
// ignored. Repeats of a held key arrive as further presses.
void FeedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyNamed(SDL_GetKeyName(event.keysym.sym));
  if (!key) return;
  event.state == SDL_PRESSED ? InputFeed::PressKey(*key) : InputFeed::ReleaseKey(*key);
}

}  // namespace

void FeedWindowInput(const SDL_Event& event, Vec2 window_pixels, Vec2 pixels_per_point) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const Vec2 position = Vec2(event.motion.x, event.motion.y) * pixels_per_point;
      InputFeed::Hover(position);
      return InputFeed::Move(kMouseFinger, position);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event.button, Vec2(event.button.x, event.button.y) * pixels_per_point);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives touches as shares of the window: 0.5 across 1920 pixels is 960.
      return FeedFinger(event.tfinger, Vec2(event.tfinger.x, event.tfinger.y) * window_pixels);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
  }
}

}  // namespace engine
