#pragma once

#include "engine/graphics/image.h"

struct SDL_Window;

// What an X11 window shows on the screen now, which is not always what was last drawn into it.
engine::Image WindowPixels(SDL_Window* window);
