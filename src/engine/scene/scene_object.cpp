/*
 * Keeps a tree in which a parent owns its children and they point back to it. Adopt and Detach
 * make and break both links together. Create, Copy and set_parent first put the object in place
 * and then call Lifecycle::Refresh, so that hooks meet a finished tree. Inside, a scene's unseen
 * root is a parent like others, but parent() and path() leave it out.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/schema.h"
#include "engine/scene/stage.h"

namespace engine {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  SceneObject& object = Home(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  Lifecycle::Refresh(object);
  return object;
}

// Without a parent there must be an active scene.
SceneObject& SceneObject::Home(const Ref<SceneObject>& parent) {
  return parent ? *parent : Stage::active_scene()->root();
}

Ref<SceneObject> SceneObject::Copy(const Ref<SceneObject>& parent) const {
  const Ref<SceneObject> copy = CopyAsleep(Home(parent));
  Lifecycle::Refresh(*copy);
  return copy;
}

Ref<SceneObject> SceneObject::Copy(Vec3 position, Quat rotation, const Ref<SceneObject>& parent) const {
  const Ref<SceneObject> copy = CopyAsleep(Home(parent));
  // Set after adoption, as world values depend on the parent, and before Refresh, so that hooks
  // already find them.
  copy->set_rotation(rotation);
  copy->set_position(position);
  Lifecycle::Refresh(*copy);
  return copy;
}

// Builds the whole copy outside any scene and records the twin of each object and component.
// Fields follow in a second pass, as they may refer to a twin made later. Adoption comes last, so
// `home` may be this object or lie below it without the copy containing itself.
SceneObject& SceneObject::CopyAsleep(SceneObject& home) const {
  Repointing twins;
  std::vector<std::pair<Component*, Component*>> components;
  const auto copy_tree = [&](const auto& recurse, const SceneObject& from) -> std::unique_ptr<SceneObject> {
    std::unique_ptr<SceneObject> to(new SceneObject(from.name_));
    to->tag_ = from.tag_;
    to->active_ = from.active_;
    to->local_position_ = from.local_position_;
    to->local_rotation_ = from.local_rotation_;
    to->local_scale_ = from.local_scale_;
    twins.Add(from, *to);
    for (const auto& original : from.components_) {
      Component& twin = to->Add(original->type());
      twin.enabled_ = original->enabled_;
      twins.Add(*original, twin);
      components.emplace_back(original.get(), &twin);
    }
    for (const auto& child : from.children_) to->Adopt(recurse(recurse, *child));
    return to;
  };

  std::unique_ptr<SceneObject> copy = copy_tree(copy_tree, *this);
  for (const auto& [original, twin] : components) {
    // The shape's fields cast from void* to the component's own class, so they need the address of
    // the whole object.
    twin->type().shape.Copy(WholeObject(*original), WholeObject(*twin), twins);
  }
  return home.Adopt(std::move(copy));
}

// Asks parent() and not parent_, or the root's empty name would turn "Zuna/Body" into
// "/Zuna/Body".
std::string SceneObject::path() const { return parent() ? parent_->path() + "/" + name_ : name_; }

void SceneObject::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  Lifecycle::Refresh(*this);
}

// Only the root knows its scene, so this climbs to it. A tree not yet adopted by a scene gives an
// empty Ref.
Ref<Scene> SceneObject::scene() const { return parent_ ? parent_->scene() : scene_; }

Ref<SceneObject> SceneObject::parent() const { return parent_ && !parent_->scene_ ? parent_ : nullptr; }

void SceneObject::set_parent(const Ref<SceneObject>& parent, Keep keep) {
  if (dying_) return;
  SceneObject& home = parent ? *parent : scene()->root();
  if (&home == parent_) return;
  // Checked before anything moves, so a throw leaves the tree as it was. It also catches the
  // object itself as parent.
  if (home.IsWithin(*this)) throw std::logic_error("\"" + path() + "\" cannot become its own descendant");

  // Read before Detach, while the old parents still count.
  const Vec3 old_position = position(), old_scale = scale();
  const Quat old_rotation = rotation();
  home.Adopt(Detach());
  if (keep == Keep::World) {
    const Vec3 above = home.scale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 below a parent of 4 becomes 0.5. Where the parent's scale is 0, the
      // axis keeps its local scale.
      if (above[axis] != 0) local_scale_[axis] = old_scale[axis] / above[axis];
    }
    set_rotation(old_rotation);
    set_position(old_position);
  }
  Lifecycle::Refresh(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->Moved();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, and dropping the result would destroy the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent_->children_.begin() + sibling_index();
  std::unique_ptr<SceneObject> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
  std::vector<Ref<SceneObject>> all;
  for (const auto& each : children_) all.emplace_back(each.get());
  return all;
}

// 0 without a parent. The loop ends only on finding the object, so the parent's list must hold it.
int SceneObject::sibling_index() const {
  int index = 0;
  while (parent_ && parent_->children_[index].get() != this) ++index;
  return index;
}

void SceneObject::set_sibling_index(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + sibling_index();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->child_count() - 1);
  // Of A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Breadth first, so the nearest match wins. Walked by index, because push_back may reallocate
  // the queue.
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& each : queue[i]->children_) {
      if (each->name_ == path) return each.get();
      if (each->name_ == first) {
        // Reached only when the path has a slash, since `first` is otherwise the whole path. If
        // this Body holds no Head, the search goes on to the next.
        if (Ref<SceneObject> found = each->FindBelow(path.substr(slash + 1))) return found;
      }
      queue.push_back(each.get());
    }
  }
  return {};
}

Component& SceneObject::Add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.object_ = this;
  component.type_ = &type;
  // Comes last, as hooks may run here and need the object and the type.
  Lifecycle::Settle(component);
  return component;
}

}  // namespace engine
