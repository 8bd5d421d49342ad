/*
 * Picks the camera to measure by and derives world positions from it. The corners are the camera's
 * position minus and plus the same half view.
 */
#include "framework/ui/get_screen.h"

namespace Zuv {
namespace {

// The camera's size is half the view's height: size 5 at aspect 2 gives {10, 5, 0}. The zero keeps
// the corners at the camera's depth.
Vec3 HalfView(const Camera& camera) { return {camera.size() * camera.aspect(), camera.size(), 0}; }

}  // namespace

Ref<Camera> GetScreen::FindCamera() {
  const Ref<Camera> shown = Camera::main();
  if (!shown || shown->object().tag() == "MainCamera" || shown->name() == "Main Camera") return shown;
  for (const Ref<Camera>& camera : Camera::all()) {
    if (camera->name() == "Main Camera") return camera;
  }
  return shown;
}

Vec3 GetScreen::MinWorld(const Camera& camera) { return camera.object().position() - HalfView(camera); }
Vec3 GetScreen::MaxWorld(const Camera& camera) { return camera.object().position() + HalfView(camera); }

Vec3 GetScreen::ScreenToWorldPoint(Vec3 point) {
  const Ref<Camera> camera = FindCamera();
  // A camera at z -10 and a point with z 10 give a world z of 0.
  return {camera->ScreenToWorld(point), camera->object().position().z + point.z};
}

}  // namespace Zuv
