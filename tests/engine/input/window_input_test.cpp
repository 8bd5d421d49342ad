/*
 * Feeds hand-made SDL events to FeedWindowInput and checks that mouse and fingers end up at the
 * same place in Input.
 */
#include "engine/device/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using WindowInputTest = EngineTest;

TEST_F(WindowInputTest, TheMouseAndFingersLandOnTheSamePixelsOfAHighDpiWindow) {
  const auto feed = [](const SDL_Event& event) { FeedWindowInput(event, {1280, 720}, Vec2(2)); };
  // The mouse comes in window points, scaled by 2 to (320, 180); fingers come as fractions, 0.25
  // of 1280 by 720, which is the same pixel. Counted from the bottom, y is 720 - 180 = 540.
  feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 160, .y = 90}});
  feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25f, .y = 0.25f}});
  feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = 0.25f, .y = 0.25f}});
  feed({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
  RunFrames();
  ASSERT_EQ(Input::touch_count(), 3);
  for (const Touch& touch : Input::touches()) EXPECT_EQ(touch.position, Vec2(320, 540));
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));

  feed({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.25f, .y = 0.25f}});
  RunFrames(2);
  EXPECT_EQ(Input::touch_count(), 2);
  // The mouse went down first and holds the pointer, so lifting a finger doesn't end it.
  EXPECT_TRUE(Input::PointerHeld());
}

}  // namespace
