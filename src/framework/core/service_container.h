#pragma once

#include "engine/prelude.h"

namespace Zuv {

// The one object that lasts across scenes and carries the services. It is made on first use, as is its canvas.
class ServiceContainer {
 public:
  static Ref<SceneObject> container();
  // Without making it.
  static bool Is(const Ref<SceneObject>& object);

  template <class T>
  static Ref<T> AddComponent() {
    return container()->Add<T>();
  }
  static Ref<SceneObject> Instantiate(const SceneObject& original);
  // Into the service canvas. `add_beginning` puts it beneath the other services.
  static Ref<SceneObject> InstantiateUI(const SceneObject& original, bool add_beginning);

 private:
  static Ref<SceneObject> CheckCanvas();
};

}  // namespace Zuv
