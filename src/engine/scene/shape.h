#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What the values in a file are read against: the object that they stand on, and the drawing in force there.
class Reading {
 public:
  // For a file that is no scene.
  Reading() = default;
  Reading(SceneObject& self, SceneObject& top, std::string drawing, Vec2 place = {})
      : self_(self), top_(top), drawing_(std::move(drawing)), place_(place) {}

  const Ref<SceneObject>& self() const { return self_; }
  // Its path in the content; empty when there is none.
  const std::string& drawing() const { return drawing_; }
  // The point of the drawing at which the object stands.
  Vec2 place() const { return place_; }
  // The object that a name, a path, "." or {template: path} refers to. Throws when there is none.
  Ref<SceneObject> Object(const Data& reference) const { return Object(reference, {}); }
  Ref<SceneObject> Object(const Data& reference, std::string_view name) const;

 private:
  Ref<SceneObject> self_, top_;
  std::string drawing_;
  Vec2 place_{};
};

// Points the references of a copy at the twins of their targets.
class Repointing {
 public:
  void Add(const Tracked& original, Tracked& twin) { twins_.emplace_back(&original, &twin); }

  template <class T>
  void operator()(Ref<T>& reference) const {
    if (Tracked* twin = TwinOf(reference.get())) reference = static_cast<T*>(twin);
  }

 private:
  Tracked* TwinOf(const Tracked* original) const;

  std::vector<std::pair<const Tracked*, Tracked*>> twins_;
};

// How values of one C++ type are read and copied.
struct ValueType {
  void (*read)(void* value, const Data& data, const Reading& reading);
  void (*assign)(void* to, const void* from);
  void (*repoint)(void* value, const Repointing& twins);
  const std::type_info& type;
};

struct FieldInfo {
  FieldInfo& Required() {
    required = true;
    return *this;
  }

  std::string name;  // Empty for one that is only copied.
  const ValueType* value;
  std::function<void*(void* owner)> locate;
  bool required = false;
};

struct ActionInfo {
  std::string name;
  std::function<void(void* owner, const Data& argument)> call;
  void (*check)(const Data& argument);
};

// The fields and actions of a class, as its Describe gave them. An `owner` points at an object of exactly that class.
struct Shape {
  const FieldInfo* FindField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;

  void Read(void* owner, const Data& key, const Data& value, const Reading& reading) const;
  // Each required field must stand in one of the maps.
  void CheckRequired(std::span<const Data> maps) const;
  void Copy(void* from, void* to, const Repointing& twins) const;
  void Repoint(void* owner, const Repointing& twins) const;
  void Inherit(const Shape& base, void* (*to_base)(void*));

  std::string class_name;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  int execution_order = 0;
};

struct ComponentType {
  const Shape& shape;
  Component* (*make)();
  std::array<bool, 5> hooks;  // Which of them the class overrides, in the order of Hook.
};

inline void* WholeObject(Component& component) { return dynamic_cast<void*>(&component); }

// A component's described field; null unless it has one of that name and type.
template <class Value>
Value* FieldOf(Component& component, std::string_view name) {
  const FieldInfo* field = component.type().shape.FindField(name);
  if (!field || field->value->type != typeid(Value)) return nullptr;
  return static_cast<Value*>(field->locate(WholeObject(component)));
}

}  // namespace engine
