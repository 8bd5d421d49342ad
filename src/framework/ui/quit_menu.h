#pragma once

#include "engine/input/key.h"
#include "framework/ui/warning_panel.h"

namespace Zuv {

// Asks on Escape whether to quit, once an open settings card has been closed.
class QuitMenu : public Component {
 public:
  static void Describe(Schema<QuitMenu>& schema);

  // Closes the question if it is showing.
  void ShowQuitDialogue();
  void HideDialogue();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ProcessKey(Key key);

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  Ref<WarningPanel> panel;
};

}  // namespace Zuv
