/*
 * Both lookups fail at once through `id`, whichever drawing is named.
 */
#include "engine/scene/layout.h"

namespace engine {

Vec2 MarkerPlace(const std::string&, const Data& id) { id.Fail("drawings cannot be read yet"); }

Vec2 SpritePlace(const std::string&, const Data& id) { id.Fail("drawings cannot be read yet"); }

}  // namespace engine
