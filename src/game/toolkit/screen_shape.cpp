/*
 * Sorts the main camera's aspect ratio into three shapes and logs the result.
 */
#include "game/toolkit/screen_shape.h"

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

ScreenShape LogScreenShape() {
  constexpr double kWideFrom = 1.7, kMediumFrom = 1.5;
  // Indexed by ScreenShape, so the order must match the enum.
  constexpr std::array kNames{"16:9", "3:2", "4:3"};
  const double aspect = Camera::main()->aspect();
  using enum ScreenShape;
  // 16:9 is about 1.78, 3:2 is 1.5 and 4:3 about 1.33.
  const ScreenShape shape = aspect >= kWideFrom ? Wide : aspect >= kMediumFrom ? Medium : Narrow;
  Log::Info("{}", kNames[static_cast<size_t>(shape)]);
  return shape;
}
