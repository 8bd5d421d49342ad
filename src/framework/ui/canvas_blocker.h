#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"

namespace Zuv {

// Announces that its object covers the UI, and that it has been tapped.
class CanvasBlocker : public Component, public ClickReceiver {
 public:
  static inline StaticEvent<bool> OnCanvasLocked;
  static inline StaticEvent<> OnClick;

  void OnEnabled() override { OnCanvasLocked(true); }
  void OnDisabled() override { OnCanvasLocked(false); }
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

}  // namespace Zuv
