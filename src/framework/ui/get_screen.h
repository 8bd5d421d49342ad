#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"

namespace Zuv {

// What the camera sees, in world units. Without a camera, all but FindCamera throw.
class GetScreen {
 public:
  // The tagged main camera, else the one named "Main Camera", else the first.
  static Ref<Camera> FindCamera();

  // The lower left and upper right corners of the view, at the camera's depth.
  static Vec3 MinWorld(const Camera& camera = *FindCamera());
  static Vec3 MaxWorld(const Camera& camera = *FindCamera());

  static float left() { return MinWorld().x; }
  static float right() { return MaxWorld().x; }
  static float bottom() { return MinWorld().y; }
  static float top() { return MaxWorld().y; }
  static float width() { return height() * FindCamera()->aspect(); }
  static float height() { return FindCamera()->size() * 2; }

  // The screen point's z is the distance in front of the camera.
  static Vec3 ScreenToWorldPoint(Vec3 point);
  static Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(point); }
};

}  // namespace Zuv
