#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/schema.h"

namespace engine {

// What a game adds to the engine: the components that files may name, and the entry points that run at start-up.
class Catalog {
 public:
  using EntryPoint = void (*)();

  // The running app's.
  static Catalog& current();

  // Under their class names, without namespaces.
  template <class... T>
  void Add() {
    (Add(TypeOf<T>().shape.class_name, TypeOf<T>()), ...);
  }
  template <class T>
  void AddAs(std::string name) {
    Add(std::move(name), TypeOf<T>());
  }
  // Null when there is none.
  const ComponentType* Find(std::string_view name) const;

  // Each runs once, in the order given. One that throws is logged, and the others still run.
  std::vector<EntryPoint> before_first_scene, after_first_scene;

 private:
  void Add(std::string name, const ComponentType& type);

  std::vector<std::pair<std::string, const ComponentType*>> types_;
};

}  // namespace engine
