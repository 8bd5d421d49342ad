#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// A tree of objects that come and go together. Until it is woken none of them is active, and no hook runs.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name);
  // Destroys the objects, with their hooks.
  ~Scene();

  const std::string& name() const { return name_; }
  // The unseen parent of the topmost objects.
  SceneObject& root() { return root_; }
  void Wake() { root_.set_active(true); }
  void DestroyObjects();

 private:
  std::string name_;
  SceneObject root_{""};
};

}  // namespace engine
