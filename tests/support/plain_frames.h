#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/picture.h"

// A rectangle of one colour (premultiplied), as a batch of its own on top of the frame.
void AddRect(engine::Frame& frame, const engine::Rect& rect, std::array<uint8_t, 4> color, bool blended);

// The largest difference in any colour channel of any pixel of two pictures of one size.
int LargestDifference(const engine::Image& one, const engine::Image& other);
