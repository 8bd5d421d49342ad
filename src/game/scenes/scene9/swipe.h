#pragma once

#include "engine/core/math.h"

// The directions of a swipe, and of the arrow that asks for one.
enum class SwipeDirection { none, left, right, up, down };

// Farther than this a finger has moved, in screen pixels, before a press is a swipe.
inline constexpr float kSwipePixels = 20;

// The direction of a finger that went down at `from` and is now at `to`, in screen pixels with y up; none while it has
// not gone far enough. A steep swipe is up or down whichever way it leans, since a mouse never moves straight.
SwipeDirection ReadSwipe(engine::Vec2 from, engine::Vec2 to);

// Degrees of the segment from one point to the other, in (-90, 90); a vertical one is +-90.
float GetAngle(engine::Vec2 from, engine::Vec2 to);
