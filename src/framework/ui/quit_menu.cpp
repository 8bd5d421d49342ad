/*
 * Answers Escape by hiding a visible settings card, or else by opening or closing the quit
 * question. The panel reference decides which: while it is set, ShowQuitDialogue hides that panel
 * instead of building another.
 */
#include "framework/ui/quit_menu.h"

#include "engine/device/device.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/key_listener.h"

namespace Zuv {

void QuitMenu::Describe(Schema<QuitMenu>& schema) {
  schema.Field("localizationKey", &QuitMenu::localizationKey);
  schema.Field("defaultMessage", &QuitMenu::defaultMessage);
  schema.Action("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue);
  schema.Action("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::ShowQuitDialogue() {
  // The reference is not cleared here, so a new question can open only once it has become empty by
  // itself.
  if (panel) return panel->HideMessage();
  const std::string question = Localization::LocalizationManager::GetString(localizationKey, defaultMessage);
  panel = WarningPanel::Show(question, false, true)
              .OnAccept(&Device::Quit, false)
              .OnCancel(nullptr)
              .OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
  // Empties the field before hiding, so a ShowQuitDialogue that follows builds a new panel.
  if (panel) std::exchange(panel, nullptr)->HideMessage();
}

void QuitMenu::OnEnabled() { KeyListener::AddKey(Key::Escape, {this, &QuitMenu::ProcessKey}); }

// Only the handler is withdrawn. Escape stays on the watched list, which other listeners share.
void QuitMenu::OnDisabled() { KeyListener::OnKeyPressed -= {this, &QuitMenu::ProcessKey}; }

void QuitMenu::ProcessKey(Key key) {
  if (key != Key::Escape) return;
  // An open settings card takes the back key first, as a tap beside it would.
  for (const Ref<SettingsPanel>& card : FindComponents<SettingsPanel>()) {
    if (!card->isVisible()) continue;
    // One press closes one card and goes no further, so the question needs another press.
    card->ShowPannel(false);
    return;
  }
  ShowQuitDialogue();
}

}  // namespace Zuv
