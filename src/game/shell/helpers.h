#pragma once

#include "engine/prelude.h"

// Finds objects by name, inactive ones and loaded templates too. What is not there is an empty answer: for an object
// that a scene must hold, RequireObject says which one is missing.
class Helpers {
 public:
  static Ref<SceneObject> Find(std::string_view name) { return FindObject(name, Among::All); }

  // The first component of that kind on an object of that name.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    const auto matches = [&](const SceneObject& each) { return each.name() == name && each.Get<T>(); };
    const std::vector<Ref<SceneObject>> found = FindObjects(matches, Among::All);
    return found.empty() ? nullptr : found.front()->Get<T>();
  }

  static std::vector<Ref<SceneObject>> FindAll(std::string_view part_of_name) {
    const auto matches = [&](const SceneObject& each) { return each.name().find(part_of_name) != std::string::npos; };
    return FindObjects(matches, Among::All);
  }
};
