#pragma once

#include "engine/graphics/svg/document.h"

namespace engine::svg {

// Where an element lies, in its drawing's pixels (y down).
struct Extent {
  // Around its shapes with their strokes, cut by clip paths. Markers inside it count only when there is nothing else.
  Rect box;
  // It paints nothing outside this, sharp corners included. Empty when it paints nothing at all.
  Rect reach;
};

// Works from the geometry alone, so that laying out a scene rasterises nothing. Nothing for an element with no shape.
std::optional<Extent> Measure(const Document& document, const Node& element);

}  // namespace engine::svg
