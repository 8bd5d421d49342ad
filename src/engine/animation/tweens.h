#pragma once

#include <functional>
#include <vector>

#include "engine/animation/path.h"
#include "engine/animation/tween.h"

namespace engine {

class SceneObject;

// Starts tweens. Each belongs to its target or owner and ends silently with it. It takes its start value when it
// starts, after any delay; the default ease is OutQuad; and in a frame tweens apply in the order started.
namespace tween {

// In the world.
Tween Move(const Ref<SceneObject>& object, Vec3 to, float seconds);
Tween MoveX(const Ref<SceneObject>& object, float to, float seconds);
Tween MoveY(const Ref<SceneObject>& object, float to, float seconds);
// From where it is through the points, at an even speed.
Tween MoveAlong(const Ref<SceneObject>& object, std::vector<Vec3> points, float seconds,
                PathType type = PathType::Linear, int resolution = 10);
// In a straight line, hopping; its ease is linear.
Tween Jump(const Ref<SceneObject>& object, Vec3 to, float height, int jumps, float seconds);

// From the parent.
Tween MoveLocal(const Ref<SceneObject>& object, Vec3 to, float seconds);
Tween MoveLocalX(const Ref<SceneObject>& object, float to, float seconds);
Tween Scale(const Ref<SceneObject>& object, Vec3 to, float seconds);
// The shorter way round.
Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds);

// Any number or colour of the owner.
Tween Value(Ref<Tracked> owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(Ref<Tracked> owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

// A sprite view, a text or a UI image.
template <class View>
Tween Tint(const Ref<View>& view, Color to, float seconds) {
  return Value(*view, [view] { return view->color(); }, [view](Color color) { view->set_color(color); }, to, seconds);
}
template <class View>
Tween Fade(const Ref<View>& view, float alpha, float seconds) {
  const auto set = [view](float value) { view->set_color(view->color().WithAlpha(value)); };
  return Value(*view, [view] { return view->color().a; }, set, alpha, seconds);
}
// A camera's size.
template <class Lens>
Tween Zoom(const Ref<Lens>& camera, float size, float seconds) {
  return Value(
      *camera, [camera] { return camera->size(); }, [camera](float to) { camera->set_size(to); }, size, seconds);
}

// Changes nothing: it is there for its callbacks.
Tween Timer(Ref<Tracked> owner, float seconds);
// Unlike Component::CallLater it ignores the time scale, and it is paused and killed like any tween.
Tween CallInRealSeconds(Ref<Tracked> owner, float seconds, Action call);
// Belongs to the active scene.
Tween CallInRealSeconds(float seconds, Action call);

// The tweens that run or are paused, in the order started.
std::vector<Tween> All();
// Those of one owner.
std::vector<Tween> AllOf(const Ref<Tracked>& owner);
void PauseAllOf(const Ref<Tracked>& owner);
void ResumeAllOf(const Ref<Tracked>& owner);
void KillAllOf(const Ref<Tracked>& owner);
void KillAllWithId(int id);

}  // namespace tween
}  // namespace engine
