#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// The object's first running component that is a T, which may also be an interface. Null when there is none.
template <class T>
T* Running(const SceneObject& object) {
  for (int i = 0; i < object.component_count(); ++i) {
    Component& component = object.component(i);
    if (T* found = component.running() ? dynamic_cast<T*>(&component) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace engine
