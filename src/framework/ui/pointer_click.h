#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"

namespace Zuv {

// The base of components that answer a click on their object, unless its control is not interactable.
class PointerClickBase : public Component, public ClickReceiver {
 public:
  void OnPointerClick(const PointerEvent& eventData) override;
  virtual void Click(const PointerEvent& eventData = {}) = 0;
};

// Turns the clicks on its object into an event.
class PointerClickHandler : public PointerClickBase {
 public:
  PointerClickHandler& OnClick(Delegate<const PointerEvent&> callback);
  void Click(const PointerEvent& eventData = {}) override { click(eventData); }

  Event<const PointerEvent&> click;
};

}  // namespace Zuv
