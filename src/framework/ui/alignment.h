#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace Zuv {

// Pins an object of the world to an edge or the centre of the camera's view.
class Alignment : public Component {
 public:
  // With centerRelative the offset runs from -1 at one edge to 1 at the other; otherwise it is in world units.
  enum class hAlignment { none, left, center, right, centerRelative };
  enum class vAlignment { none, top, center, bottom, centerRelative };

  static void Describe(Schema<Alignment>& schema);

  static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset);
  // The same against any rectangle of the world.
  static Vec3 CalculatePosition(Vec3 current, const Rect& view, hAlignment horizontal, vAlignment vertical,
                                Vec2 offset);
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();
  // Takes the offsets from where the object stands, and turns both axes to centerRelative.
  void GetRelativePosition();

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  bool awakeApply = true;
  bool relative = false;  // Both axes are centerRelative, whatever they say.
  hAlignment hAlign = hAlignment::none;
  vAlignment vAlign = vAlignment::none;
  float xOffset = 0, yOffset = 0;
};

}  // namespace Zuv
