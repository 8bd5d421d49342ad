/*
 * Gives the place of a named part of a drawing: its pivot, to which MarkerPlace adds the centre of
 * the part's bounds.
 */
#include "engine/scene/layout.h"

#include "engine/graphics/drawing.h"

namespace engine {

Vec2 MarkerPlace(const std::string& drawing, const Data& id) {
  const Sprite::Source& marker = Drawing::Load(drawing).Require(id.text(), id).source();
  return marker.pivot + marker.bounds.center();
}

Vec2 SpritePlace(const std::string& drawing, const Data& id) {
  return Drawing::Load(drawing).Require(id.text(), id).source().pivot;
}

}  // namespace engine
