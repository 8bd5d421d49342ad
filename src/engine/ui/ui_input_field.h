#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_text.h"

namespace engine {

// One line that is typed, from a tap on it until Return or a tap elsewhere.
class UiInputField final : public UiControl {
 public:
  static void Describe(Schema<UiInputField>& schema);

  UiInputField() { set_squash(0); }

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // Shows what is typed.
  void set_label(Ref<UiText> label);
  // Takes digits only, and shows stars for them.
  void set_pin(bool pin) { pin_ = pin; }

  void OnEnabled() override { ShowText(); }
  void OnFrame() override;

  Event<const std::string&> OnEndEdit;

 private:
  void Type(char byte);
  void ShowText() const;

  std::string text_;
  Ref<UiText> label_;
  bool pin_ = false;
  bool editing_ = false;
};

}  // namespace engine
