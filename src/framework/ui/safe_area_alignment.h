#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace Zuv {

// Pins an object of the world to an edge or the centre of the screen's safe area. Offsets are world units.
class SafeAreaAlignment : public Component {
 public:
  enum class hAlignment { none, left, center, right };
  enum class vAlignment { none, top, center, bottom };

  static void Describe(Schema<SafeAreaAlignment>& schema);

  static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset, bool relativeSafeArea);
  // Against the camera's whole view.
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  bool awakeApply = true;
  bool relativeSafeArea = true;  // False takes the whole view.
  hAlignment hAlign = hAlignment::none;
  vAlignment vAlign = vAlignment::none;
  float xOffset = 0, yOffset = 0;
};

}  // namespace Zuv
