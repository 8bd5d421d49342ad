/*
 * Provides delayed calls, movement and turning as coroutines, along with a few helpers that act at
 * once. The public methods start the coroutines on one shared host object, which is created on
 * first use and kept across scenes, so a scene change does not cut them off. The moving and
 * turning coroutines check their object each frame and end quietly once it is gone, without
 * running the action.
 */
#include "game/minigames/volleyball/kit/feature.h"

#include "engine/graphics/sprite_view.h"

namespace Assets::Scripts::All {

namespace {

constexpr float kAligned = 0.0001f;

Steps InvokeAfter(double end, Action action) {
  while (end > Time::now()) co_await NextFrame();
  // Runs under a guard labelled "Feature", as the caller of Invoke has long returned if there was
  // a wait.
  Guarded("Feature", [&] { action(); });
}

Steps MoveSteps(Ref<SceneObject> object, Vec3 position, float speed, Action action, bool local) {
  while (object) {
    const Vec3 at = local ? object->local_position() : object->position();
    const Vec3 next = MoveTowards(at, position, speed * Time::delta());
    local ? object->set_local_position(next) : object->set_position(next);
    // The exact comparison relies on MoveTowards giving the target itself once a step reaches it.
    if (next == position) {
      action();
      co_return;
    }
    co_await NextFrame();
  }
}

Steps LerpSteps(Ref<SceneObject> object, Vec3 position, float speed, float delta, Action action) {
  while (object) {
    const Vec3 offset = position - object->position();
    // Both sides are squared distances, so a delta of 0.01 stops the object 0.1 units away. It is
    // left there and not set onto the target.
    if (glm::dot(offset, offset) <= delta) {
      action();
      co_return;
    }
    object->set_position(Lerp(object->position(), position, speed * Time::delta()));
    co_await NextFrame();
  }
}

Steps TurnSteps(Ref<SceneObject> object, Vec3 angles, float speed) {
  const Quat target = FromAngles(angles);
  while (object) {
    const Quat now = object->local_rotation();
    const Quat between = Inverse(now) * target;
    // The w of the rotation between the two is the cosine of half the angle. Its absolute value
    // picks the shorter way round, and the clamp keeps a rounding error from taking acos out of
    // its range.
    const float apart = Degrees(2 * std::acos(std::clamp(std::abs(between.w), 0.f, 1.f)));
    if (apart <= kAligned) co_return;
    // Dividing by the angle left makes the speed even. At 180 degrees a second, a frame of 0.02
    // seconds turns 3.6 degrees, which is 0.04 of the way when 90 are left. The limit of 1
    // prevents overshooting.
    object->set_local_rotation(Lerp(now, target, std::min(1.f, speed * Time::delta() / apart)));
    co_await NextFrame();
  }
}

}  // namespace

Feature::AA& Feature::host() {
  // Made again if the earlier host is gone, so callers can rely on the reference.
  if (!*host_) {
    const Ref<SceneObject> object = SceneObject::Create("Feature");
    Stage::KeepAcrossScenes(object);
    *host_ = object->Add<AA>();
  }
  return **host_;
}

// The end time is fixed at the call, not at the coroutine's first step.
void Feature::Invoke(float time, Action action) { host().Start(InvokeAfter(Time::now() + time, std::move(action))); }

void Feature::StopAllInvokes() { host().Stop("_Invoke"); }

void Feature::MoveTowardsTo(Ref<SceneObject> object, Vec3 position, float speed, Action action) {
  host().Start(MoveSteps(std::move(object), position, speed, std::move(action), false));
}

void Feature::LocalyMoveTowardsTo(Ref<SceneObject> object, Vec3 position, float speed, Action action) {
  host().Start(MoveSteps(std::move(object), position, speed, std::move(action), true));
}

void Feature::LerpTo(Ref<SceneObject> object, Vec3 position, float speed, float delta, Action action) {
  host().Start(LerpSteps(std::move(object), position, speed, delta, std::move(action)));
}

void Feature::Normolize(Ref<SceneObject> object, Vec3 angles, float speed) {
  host().Start(TurnSteps(std::move(object), angles, speed));
}

void Feature::LookAt2D(SceneObject& object, Vec3 position) {
  const Vec3 at = object.position();
  // A point one unit right and one unit up gives 45 degrees.
  const float angle = Degrees(std::atan2(position.y - at.y, position.x - at.x));
  object.set_angles({0, 0, angle});
  if (position.x > at.x) {
    const Vec3 scale = object.local_scale();
    object.set_local_scale({-scale.x, scale.y, 0});
  }
}

void Feature::RecursivelyAction(SceneObject& object, const std::function<void(SceneObject&)>& action) {
  action(object);
  for (const Ref<SceneObject>& child : object.children()) RecursivelyAction(*child, action);
}

void Feature::RecursiveColorSet(SceneObject& object, Color color) {
  RecursivelyAction(object, [color](SceneObject& each) {
    if (const Ref<SpriteView> sprite = each.Get<SpriteView>()) sprite->set_color(color);
  });
}

}  // namespace Assets::Scripts::All
