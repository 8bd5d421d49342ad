/*
 * Joins the ordered views when its object is activated and leaves them when it is deactivated,
 * unless the stack itself made the switch.
 */
#include "framework/ui/ordered_scene_object.h"

namespace Zuv {

void OrderedSceneObject::Describe(Schema<OrderedSceneObject>& schema) {
  schema.Field("order", &OrderedSceneObject::order);
  schema.Field("OnShown", &OrderedSceneObject::OnShown);
  schema.Field("OnHide", &OrderedSceneObject::OnHide);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  // Switching the object sets off OnEnabled or OnDisabled. Without the flag, a view that is merely
  // covered would leave the stack and not be shown again when uncovered.
  ignoreNext = true;
  object().set_active(visible);
  ignoreNext = false;
  visible ? OnShown() : OnHide();
}

void OrderedSceneObject::OnEnabled() {
  if (!ignoreNext) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisabled() {
  if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

}  // namespace Zuv
