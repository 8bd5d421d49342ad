/*
 * Edits a line of text while its object is the selected one and the control is usable. Each frame
 * OnFrame feeds the typed bytes to Type, refreshes the label, and raises OnEndEdit once the
 * keyboard is lost.
 */
#include "engine/ui/ui_input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr const char* kCaret = "|";

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void UiInputField::Describe(Schema<UiInputField>& schema) {
  schema.Inherit<UiControl>();
  schema.Field("text", &UiInputField::text_);
  schema.Field("label", &UiInputField::label_).Required();
  schema.Field("pin", &UiInputField::pin_);
}

void UiInputField::set_text(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void UiInputField::set_label(Ref<UiText> label) {
  label_ = std::move(label);
  ShowText();
}

void UiInputField::OnFrame() {
  UiControl::OnFrame();
  const auto has_keyboard = [&] { return EventSystem::selected() == &object() && usable(); };
  for (const char byte : Input::typed_text()) {
    // Asked again for each byte, since Return clears the selection and what follows it must not be
    // typed.
    if (has_keyboard()) Type(byte);
  }
  const bool was_editing = std::exchange(editing_, has_keyboard());
  if (editing_ != was_editing || !Input::typed_text().empty()) ShowText();
  // Comes last, when the label no longer shows the caret.
  if (was_editing && !editing_) OnEndEdit(text_);
}

void UiInputField::Type(char byte) {
  if (byte == '\n') {
    EventSystem::set_selected(nullptr);
  } else if (byte == '\b') {
    while (!text_.empty() && ContinuesCharacter(text_.back())) text_.pop_back();
    // The loop removed the trailing bytes; this takes the character's first, or only, byte.
    if (!text_.empty()) text_.pop_back();
  } else if (!pin_ || (byte >= '0' && byte <= '9')) {
    text_ += byte;
  }
}

void UiInputField::ShowText() const {
  if (label_) label_->set_text((pin_ ? std::string(text_.size(), '*') : text_) + (editing_ ? kCaret : ""));
}

}  // namespace engine
