#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui_rect.h"

namespace Zuv {

// Arithmetic on UI rectangles.
class RectTransformUtils {
 public:
  // Puts the pivot in the middle, and leaves the rectangle where it is on the screen.
  static void CenterPivot(UiRect& rect) {
    constexpr Vec2 kCenter{0.5f};
    const Vec2 shift = MultiplyV2({kCenter - rect.pivot(), rect.size_delta(), rect.object().local_scale()});
    rect.set_pivot(kCenter);
    rect.set_anchored_position(rect.anchored_position() + shift);
  }

  // Component by component.
  static Vec2 MultiplyV2(std::initializer_list<Vec2> items) {
    Vec2 product{1};
    for (const Vec2& item : items) product *= item;
    return product;
  }
};

}  // namespace Zuv
