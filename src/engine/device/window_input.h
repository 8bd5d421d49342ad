#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

// Passes an event of the mouse, the touch screen or the keyboard on to InputFeed, and ignores any other.
void FeedWindowInput(const SDL_Event& event, Vec2 window_pixels, Vec2 pixels_per_point);

}  // namespace engine
