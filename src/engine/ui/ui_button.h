#pragma once

#include "engine/core/event.h"
#include "engine/scene/bound_action.h"
#include "engine/ui/ui_control.h"

namespace engine {

// A control that is tapped.
class UiButton final : public UiControl, public ClickReceiver {
 public:
  static void Describe(Schema<UiButton>& schema);

  // Runs the file's actions and then raises OnClick, usable or not.
  void Click();
  void OnPointerClick(const PointerEvent&) override;

  Event<> OnClick;

 private:
  BoundActions actions_;
};

}  // namespace engine
