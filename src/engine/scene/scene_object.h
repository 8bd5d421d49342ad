#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

// Defined in schema.h.
template <class T>
const ComponentType& TypeOf();

// What a new parent leaves as it was.
enum class Keep { World, Local };
// Whether a search also looks at inactive objects.
enum class Among { Active, All };

// A named place in a scene's tree, which owns its components and its children.
class SceneObject final : public Tracked {
 public:
  // Without a parent, in the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

  // A copy of a template or of a live object, with the same name. Described fields are copied, and references that stay
  // inside are pointed at the copy. It is in place before its hooks run.
  Ref<SceneObject> Copy(const Ref<SceneObject>& parent = {}) const;
  Ref<SceneObject> Copy(Vec3 position, Quat rotation = {}, const Ref<SceneObject>& parent = {}) const;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // "Zuna/Body/Head".
  std::string path() const;

  // The object's own switch.
  bool active() const { return active_; }
  void set_active(bool active);
  // It and all its parents are active, in a loaded scene. Never true of a template.
  bool active_in_scene() const { return active_in_scene_; }
  Ref<Scene> scene() const;

  // The tree.

  Ref<SceneObject> parent() const;
  // An empty parent means none.
  void set_parent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
  int child_count() const { return static_cast<int>(children_.size()); }
  SceneObject& child(int index) const { return *children_.at(index); }
  // The children of this moment: safe to walk while the tree changes.
  std::vector<Ref<SceneObject>> children() const;
  int sibling_index() const;
  // Clamped, so a large index means last.
  void set_sibling_index(int index);
  // True of the object itself, too.
  bool IsWithin(const SceneObject& ancestor) const;
  // The nearest object of that name below this one, active or not. "Body/Head" looks for Head below Body.
  Ref<SceneObject> FindBelow(std::string_view path) const;

  // This object and then those below it, depth first. `visit` must not change the tree.
  template <class Visit>
  void ForEach(Among among, Visit&& visit) {
    if (among == Among::Active && !active_) return;
    visit(*this);
    for (const auto& each : children_) each->ForEach(among, visit);
  }

  // Components.

  // On an active object its creation hooks run inside this call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const ComponentType& type);
  int component_count() const { return static_cast<int>(components_.size()); }
  Component& component(int index) const { return *components_.at(index); }

  template <class T>
  Ref<T> Get() const {
    for (const auto& each : components_) {
      if (T* found = dynamic_cast<T*>(each.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // On this object or below it, depth first. The object's own switch is not asked.
  template <class T>
  Ref<T> GetBelow(Among among = Among::Active) const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) {
      if (among == Among::All || children_[i]->active_) found = children_[i]->GetBelow<T>(among);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Among among = Among::Active) const {
    std::vector<Ref<T>> found;
    Gather(among, found);
    return found;
  }
  // On this object or the nearest parent that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }

  // The transform. Angles are degrees; facing left is 180 about y. A 2D point written as a position makes z 0.

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_angles() const { return ToAngles(local_rotation_); }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 position);
  void set_local_position(Vec2 position) { set_local_position(Vec3(position, 0)); }
  void set_local_rotation(Quat rotation);
  void set_local_angles(Vec3 degrees) { set_local_rotation(FromAngles(degrees)); }
  void set_local_scale(Vec3 scale);
  void set_local_scale(float scale) { set_local_scale(Vec3(scale)); }

  const Placement& placement() const { return placed_ ? placement_ : Place(); }
  Vec3 position() const { return placement().origin; }
  Vec2 xy() const { return Vec2(position()); }
  Quat rotation() const;
  Vec3 angles() const { return ToAngles(rotation()); }
  // The product of the scales from the root down.
  Vec3 scale() const;
  // Reading it back gives exactly this, whatever the parents are.
  void set_position(Vec3 position);
  void set_position(Vec2 position) { set_position(Vec3(position, 0)); }
  // Keeps z.
  void set_xy(Vec2 xy) { set_position(Vec3(xy, position().z)); }
  void set_rotation(Quat rotation);
  void set_angles(Vec3 degrees) { set_rotation(FromAngles(degrees)); }

  Vec3 ToWorld(Vec3 local) const { return placement().Point(local); }
  // Along an axis whose scale is 0, the answer is 0.
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class Lifecycle;
  friend class Scene;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  // Without a parent, the active scene's root.
  static SceneObject& Home(const Ref<SceneObject>& parent);
  SceneObject& CopyAsleep(SceneObject& home) const;
  const Placement& Place() const;
  void Moved();

  template <class T>
  void Gather(Among among, std::vector<Ref<T>>& found) const {
    for (const auto& each : components_) {
      if (T* match = dynamic_cast<T*>(each.get())) found.emplace_back(match);
    }
    for (const auto& each : children_) {
      if (among == Among::All || each->active_) each->Gather(among, found);
    }
  }

  std::string name_, tag_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // Set in a scene's unseen root only.
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_{}, local_scale_{1};
  Quat local_rotation_{};
  mutable Placement placement_;
  mutable bool placed_ = false;
  bool active_ = true, active_in_scene_ = false, dying_ = false;
};

template <class T>
Ref<T> Component::Get() const {
  return object_->Get<T>();
}

// At the end of this frame, or of the frame in which `seconds` of game time have passed. An empty Ref does nothing.
void Destroy(const Ref<SceneObject>& object, float seconds = 0);
void Destroy(const Ref<Component>& component, float seconds = 0);
// The hooks run and the Refs empty inside this call. The memory lasts to the frame's end, so `this` stays usable.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

}  // namespace engine
