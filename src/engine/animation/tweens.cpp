/*
 * Builds each tween as a Timeline and hands it to Timeline::Start. Change carries a value from a
 * getter's reading to a target through a setter, Journey moves an object along a Path, and a bare
 * Timeline only lets time pass. Most of the starting functions differ just in the getter, setter
 * and target they give to Change. The functions for many tweens at once walk Timeline::All() and
 * pick by owner or id.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/timeline.h"
#include "engine/scene/stage.h"

namespace engine::tween {
namespace {

// Takes a value from what it is to `to`. It is only read and written while the owner lives.
template <class V, class Get, class Set>
class Change final : public Timeline {
 public:
  Change(Ref<Tracked> owner, Get get, Set set, V to, float seconds)
      : Timeline(std::move(owner), seconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 private:
  // Until this has run from_ is only a default value, so Distance and Apply must come after it.
  void Begin() override { from_ = get_(); }
  // Measured in the value's own units, with all components counted. A Jump over 3 units with 4
  // hops therefore measures 5, not 3.
  float Distance() const override { return glm::distance(from_, to_); }
  void Apply(float progress, int laps) override {
    // Each lap adds one whole span, so an incremental tween goes on past its target. From 2 to 5,
    // with progress 0.5 and one lap, along is 1.5 and the value 6.5.
    const float along = progress + static_cast<float>(laps);
    // At exactly 1 the target itself is written, since the sum could miss it by a rounding error.
    set_(along == 1 ? to_ : from_ + (to_ - from_) * along);
  }

  Get get_;
  Set set_;
  V from_{}, to_;
};

template <class V, class Get, class Set>
Tween StartChange(Ref<Tracked> owner, Get get, Set set, V to, float seconds) {
  return Timeline::Start(
      std::make_unique<Change<V, Get, Set>>(std::move(owner), std::move(get), std::move(set), to, seconds));
}

// One of an object's vectors.
struct Property {
  // Pointers to members let ChangeVector and ChangeAxis serve world position, local position and
  // scale with the same code.
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::position, &SceneObject::set_position};
constexpr Property kLocalPosition{&SceneObject::local_position, &SceneObject::set_local_position};
constexpr Property kLocalScale{&SceneObject::local_scale, &SceneObject::set_local_scale};

Tween ChangeVector(SceneObject& object, Property property, Vec3 to, float seconds) {
  // A plain reference is enough here: the object is also the owner, and the value is touched only
  // while the owner lives.
  const auto get = [&object, property] { return (object.*property.get)(); };
  return StartChange(object, get, [&object, property](Vec3 value) { (object.*property.set)(value); }, to, seconds);
}

Tween ChangeAxis(SceneObject& object, Property property, int axis, float to, float seconds) {
  const auto set = [&object, property, axis](float value) {
    // The vector is read afresh at each step and only one axis replaced, so MoveX and MoveY can
    // run on one object together without undoing each other.
    Vec3 whole = (object.*property.get)();
    whole[axis] = value;
    (object.*property.set)(whole);
  };
  return StartChange(object, [&object, property, axis] { return (object.*property.get)()[axis]; }, set, to, seconds);
}

class Journey final : public Timeline {
 public:
  Journey(SceneObject& object, std::vector<Vec3> points, float seconds, PathType type, int resolution)
      : Timeline(object, seconds), object_(object), points_(std::move(points)), type_(type), resolution_(resolution) {}

 private:
  static constexpr float kSamePlace = 1e-4f;

  void Begin() override {
    const Vec3 here = object_->position();
    // The object's own place becomes the first point unless the list already begins there, which
    // would double it. Afterwards points_ is never empty, and Apply relies on that for front() and
    // back().
    if (points_.empty() || glm::distance(here, points_.front()) > kSamePlace) points_.insert(points_.begin(), here);
    path_.emplace(points_, type_, resolution_);
  }
  float Distance() const override { return path_->length(); }
  // Without this, the next Apply near the start would count back down from the old number and call
  // on_waypoint for every point on the way.
  void Rewind() override { reached_ = 0; }
  void Apply(float progress, int laps) override {
    // Each lap shifts the path by the way from its first to its last point: if that is 4 along x,
    // two laps add 8.
    object_->set_position(path_->At(progress) + (points_.back() - points_.front()) * static_cast<float>(laps));
    // Goes one waypoint at a time, so a frame that passes several still gives a call for each:
    // from 1 to 3 makes two calls. When progress runs backwards it counts down, with calls as
    // well.
    for (const int reached = path_->PointsReached(progress); reached_ != reached;) {
      reached_ += reached_ < reached ? 1 : -1;
      Call(settings.on_waypoint);
    }
  }

  Ref<SceneObject> object_;
  std::vector<Vec3> points_;
  PathType type_;
  int resolution_;
  std::optional<Path> path_;
  int reached_ = 0;
};

template <class Matches>
void ForEachTween(Matches matches, void (Timeline::*act)()) {
  for (const Ref<Timeline>& each : Timeline::All()) {
    // The entry is tested first because matches takes a reference to the timeline.
    if (each && matches(*each)) (*each.*act)();
  }
}

void ForEachOf(const Ref<Tracked>& owner, void (Timeline::*act)()) {
  ForEachTween([&](const Timeline& each) { return each.owner() == owner; }, act);
}

}  // namespace

Tween Move(const Ref<SceneObject>& object, Vec3 to, float seconds) {
  return ChangeVector(*object, kPosition, to, seconds);
}

Tween MoveX(const Ref<SceneObject>& object, float to, float seconds) {
  return ChangeAxis(*object, kPosition, 0, to, seconds);
}

Tween MoveY(const Ref<SceneObject>& object, float to, float seconds) {
  return ChangeAxis(*object, kPosition, 1, to, seconds);
}

Tween MoveAlong(const Ref<SceneObject>& object, std::vector<Vec3> points, float seconds, PathType type,
                int resolution) {
  return Timeline::Start(std::make_unique<Journey>(*object, std::move(points), seconds, type, resolution));
}

Tween Jump(const Ref<SceneObject>& object, Vec3 to, float height, int jumps, float seconds) {
  // The fourth number counts the hops.
  const auto get = [object] { return Vec4(object->position(), 0); };
  const auto set = [object, height](Vec4 value) {
    // The fraction of the hop count is the place within the current hop, and the parabola is 0 at
    // both its ends and height in the middle. With height 2 and a count of 1.25, hop is 0.25 and
    // the lift 1.5. A whole count gives no lift, so the last hop lands on the target.
    const float hop = value.w - std::floor(value.w);
    object->set_position(Vec3(value.x, value.y + 4 * height * hop * (1 - hop), value.z));
  };
  // The hop count follows the same progress as the place, so the default ease would make the first
  // hops quick and the last ones slow.
  return StartChange(*object, get, set, Vec4(to, jumps), seconds).SetEase(Ease::Linear);
}

Tween MoveLocal(const Ref<SceneObject>& object, Vec3 to, float seconds) {
  return ChangeVector(*object, kLocalPosition, to, seconds);
}

Tween MoveLocalX(const Ref<SceneObject>& object, float to, float seconds) {
  return ChangeAxis(*object, kLocalPosition, 0, to, seconds);
}

Tween Scale(const Ref<SceneObject>& object, Vec3 to, float seconds) {
  return ChangeVector(*object, kLocalScale, to, seconds);
}

Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds) {
  const auto get = [object, degrees] {
    Vec3 from = object->local_angles();
    // Replaces the start angle by an equal one at most half a turn from the target. From 350 to 10
    // the remainder of 340 is -20, so the turn runs from -10 to 10 instead of back through 340
    // degrees.
    for (int axis = 0; axis < 3; ++axis) from[axis] = degrees[axis] + std::remainder(from[axis] - degrees[axis], 360.f);
    return from;
  };
  return StartChange(*object, get, [object](Vec3 value) { object->set_local_angles(value); }, degrees, seconds);
}

Tween Value(Ref<Tracked> owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return StartChange(std::move(owner), std::move(get), std::move(set), to, seconds);
}

Tween Value(Ref<Tracked> owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
  // As a Vec4 a colour has the arithmetic and glm::distance that Change needs.
  const auto numbers = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
  return StartChange(
      std::move(owner), [get = std::move(get), numbers] { return numbers(get()); },
      [set = std::move(set)](Vec4 value) { set({value.x, value.y, value.z, value.w}); }, numbers(to), seconds);
}

Tween Timer(Ref<Tracked> owner, float seconds) {
  return Timeline::Start(std::make_unique<Timeline>(std::move(owner), seconds));
}

Tween CallInRealSeconds(Ref<Tracked> owner, float seconds, Action call) {
  return Timer(std::move(owner), seconds).SetUnscaled().OnComplete(std::move(call));
}

Tween CallInRealSeconds(float seconds, Action call) {
  return CallInRealSeconds(Stage::active_scene(), seconds, std::move(call));
}

std::vector<Tween> All() {
  std::vector<Tween> all;
  for (Ref<Timeline>& each : Timeline::All()) all.emplace_back(std::move(each));
  return all;
}

std::vector<Tween> AllOf(const Ref<Tracked>& owner) {
  std::vector<Tween> all;
  for (Ref<Timeline>& each : Timeline::All()) {
    // Paused tweens can be among these, ended ones cannot.
    if (each && each->alive() && each->owner() == owner) all.emplace_back(std::move(each));
  }
  return all;
}

void PauseAllOf(const Ref<Tracked>& owner) { ForEachOf(owner, &Timeline::Pause); }
void ResumeAllOf(const Ref<Tracked>& owner) { ForEachOf(owner, &Timeline::Resume); }
void KillAllOf(const Ref<Tracked>& owner) { ForEachOf(owner, &Timeline::End); }

void KillAllWithId(int id) {
  // Goes by the id alone, so tweens of different owners that share it all end.
  ForEachTween([id](const Timeline& each) { return each.settings.id == id; }, &Timeline::End);
}

}  // namespace engine::tween
