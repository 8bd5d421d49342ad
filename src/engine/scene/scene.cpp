#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
  root_.scene_ = this;
  root_.active_ = false;
}

Scene::~Scene() { DestroyObjects(); }

void Scene::DestroyObjects() {
  // All are disabled before any is destroyed, so an OnDisabled still finds its neighbours.
  root_.set_active(false);
  while (root_.child_count() > 0) DestroyNow(root_.child(0));
}

}  // namespace engine
