#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"

namespace Zuv {

// The base of components that answer the button on their object. One is added if there is none.
class ButtonClickHandler : public Component {
 public:
  static void Describe(Schema<ButtonClickHandler>& schema);

  void OnCreated() override;
  virtual void OnButtonClick() = 0;

 protected:
  bool center_pivot = true;
  Ref<UiButton> button;
};

// The base of components that answer the toggle on their object. One is added if there is none.
class ToggleButton : public Component {
 public:
  static void Describe(Schema<ToggleButton>& schema);

  void OnCreated() override;
  virtual void OnValueChanged(bool value) = 0;
  void SetToggle(bool on) { toggle->set_on(on); }

 protected:
  bool center_pivot = true;
  Ref<UiToggle> toggle;
};

}  // namespace Zuv
