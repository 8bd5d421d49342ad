#pragma once

#include "engine/scene/bound_action.h"
#include "framework/core/ordered_views_manager.h"

namespace Zuv {

// Puts its object on top of the ordered views when it is activated, and deactivates it while a higher view covers it.
class OrderedSceneObject : public Component, public IOrderedView {
 public:
  static void Describe(Schema<OrderedSceneObject>& schema);

  void OnVisibilityChanged(bool visible) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { OrderedViewsManager::RemoveView(this); }

 private:
  int order = 0;
  BoundActions OnShown, OnHide;
  bool ignoreNext = false;  // The stack itself is switching the object.
};

}  // namespace Zuv
