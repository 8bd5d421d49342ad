#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

// What lies below its object is seen and touched only inside its rectangle.
class UiMask final : public UiElement {};

}  // namespace engine
