/*
 * Passes a click on to Click if the object has no control or a usable one; OnClick adds callbacks
 * and can be chained.
 */
#include "framework/ui/pointer_click.h"

#include "engine/ui/ui_control.h"

namespace Zuv {

void PointerClickBase::OnPointerClick(const PointerEvent& eventData) {
  const Ref<UiControl> selectable = Get<UiControl>();
  if (!selectable || selectable->usable()) Click(eventData);
}

PointerClickHandler& PointerClickHandler::OnClick(Delegate<const PointerEvent&> callback) {
  click += std::move(callback);
  return *this;
}

}  // namespace Zuv
