/*
 * Creates the lasting service object and its canvas on demand and copies service objects beneath
 * them. The canvas hangs under the container, so asking for it brings up both. Both references are
 * tested on each request, and an object that has died is made anew.
 */
#include "framework/core/service_container.h"

#include "engine/ui/canvas.h"

namespace Zuv {
namespace {

constexpr int kCanvasOrder = 32766;

Ref<SceneObject> the_container, the_canvas;

}  // namespace

Ref<SceneObject> ServiceContainer::container() {
  if (!the_container) {
    the_container = SceneObject::Create("ServiceContainer");
    Stage::KeepAcrossScenes(the_container);
  }
  return the_container;
}

// The null test matters: before the container exists, an empty reference would otherwise equal it.
bool ServiceContainer::Is(const Ref<SceneObject>& object) { return object && object == the_container; }

Ref<SceneObject> ServiceContainer::CheckCanvas() {
  if (!the_canvas) {
    the_canvas = SceneObject::Create("ServiceCanvas", container());
    the_canvas->Add<Canvas>()->set_order(kCanvasOrder);
  }
  return the_canvas;
}

Ref<SceneObject> ServiceContainer::Instantiate(const SceneObject& original) { return original.Copy(container()); }

Ref<SceneObject> ServiceContainer::InstantiateUI(const SceneObject& original, bool add_beginning) {
  const Ref<SceneObject> copy = original.Copy(CheckCanvas());
  if (add_beginning) copy->set_sibling_index(0);
  return copy;
}

}  // namespace Zuv
