#pragma once

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace engine {

// Places in a drawing, in world units, for the reader of scene files. `id` fails when the drawing lacks it.

Vec2 MarkerPlace(const std::string& drawing, const Data& id);
// Where the element's sprite stands: at the marker "<id>-pivot", or else at its centre.
Vec2 SpritePlace(const std::string& drawing, const Data& id);

}  // namespace engine
