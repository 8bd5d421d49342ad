#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Assets::Scripts::All {

// Small tools of the volleyball. Whatever waits runs on a host object that outlives every scene, so an action that
// belongs to a scene object should be bound to it ({owner, lambda}): once the owner is gone, it does nothing.
class Feature {
 public:
  // The empty component on the host object.
  class AA final : public Component {};

  // Once, `time` seconds of game time from now; at once when that is 0 or less. It waits while the game is paused.
  static void Invoke(float time, Action action);
  // Stops the waits that were started by the name "_Invoke", which Invoke does not use.
  static void StopAllInvokes();

  // An element chosen at random, or an empty one from an empty list.
  template <class T>
  static T Some(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Int(0, static_cast<int>(list.size()))];
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Int(0, i + 1)]);
  }

  // At an even `speed`, then the action; nothing more once the object is gone.
  static void MoveTowardsTo(Ref<SceneObject> object, Vec3 position, float speed, Action action = {});
  static void LocalyMoveTowardsTo(Ref<SceneObject> object, Vec3 position, float speed, Action action = {});
  // Covers `speed` times the frame's time of the way left, until the squared distance is `delta` or less.
  static void LerpTo(Ref<SceneObject> object, Vec3 position, float speed, float delta, Action action = {});
  // Turns at `speed` degrees a second towards the angles.
  static void Normolize(Ref<SceneObject> object, Vec3 angles, float speed);
  // Turns about z towards the point, mirrored when the point lies to its right.
  static void LookAt2D(SceneObject& object, Vec3 position);
  // The object and then, depth first, each below it.
  static void RecursivelyAction(SceneObject& object, const std::function<void(SceneObject&)>& action);
  static void RecursiveColorSet(SceneObject& object, Color color);

  static AA& host();

 private:
  static inline Slot<Ref<AA>> host_;
};

}  // namespace Assets::Scripts::All
