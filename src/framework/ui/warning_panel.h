#pragma once

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "framework/core/agent_object.h"
#include "framework/core/ordered_views_manager.h"

namespace engine {
class Animator;
}

namespace Zuv {

// The framework's modal message, which outlasts scenes. Each setter shows one more part of it.
// Every Show makes a new panel, which becomes the agent; an older one stays until its owner hides it.
// Without its template a panel shows nothing. To keep one, hold a Ref.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public ClickReceiver {
 public:
  static constexpr std::string_view template_path = "WarningPanel";

  static void Describe(Schema<WarningPanel>& schema);

  // Only a panel below the fade joins the ordered views.
  static WarningPanel& Show(std::same_as<bool> auto layer_above_fade, bool isOrderedView = true) {
    return Open(layer_above_fade, isOrderedView);
  }
  static WarningPanel& Show(std::string_view message, bool layer_above_fade, bool isOrderedView = true);
  static WarningPanel& ShowUpdateApplication();
  // Unless a panel is showing: then that one, unchanged.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
  static WarningPanel& ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
  static void Hide();
  static bool IsShown() { return static_cast<bool>(agent()); }

  WarningPanel& SetTitle(std::string_view message);
  WarningPanel& SetMessage(std::string_view message);
  // An empty message hides the toggle.
  WarningPanel& SetToggle(std::string_view toggle_message, Delegate<bool> on_toggle = nullptr, bool def_value = true);
  std::optional<bool> TryGetToggleValue() const;
  // A tap on the picture counts as one on the accept button.
  WarningPanel& SetImage(Sprite sprite, bool isBlinking = false);

  WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
  WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
  // A tap on the background.
  WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);

  WarningPanel& SetEndlessProgress(bool with_rotation = true);
  // From 0 to 1.
  void SetProgress(float percent);
  void HideProgressIndicator();

  void HideMessage();
  // After that much real time of being on show.
  WarningPanel& HideMessage(float delay);
  void OnAcceptUpdate();

  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(const PointerEvent&) override { click_on_fade(); }
  void OnFrame() override;

 private:
  static constexpr float kNoTimedClosing = -10;  // And anything below it.

  static WarningPanel& Open(bool layer_above_fade, bool isOrderedView);
  bool is_empty_template() const { return !warning_text; }
  Action hiding() { return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)}; }
  void Accept(const PointerEvent&) { accept_button->Click(); }
  void SetEndlessImageBlinking();
  void StopEndlessProgress();

  Ref<Animator> animator;
  Ref<UiText> tigle_text, warning_text, toggle_text;
  Ref<UiToggle> toggle;
  Ref<UiImage> image, process_indicator;
  Ref<UiButton> accept_button, cancel_button;

  Event<> click_on_fade;
  bool endless_process_enabled = false;
  float close_delay = 2 * kNoTimedClosing;
  bool disposed = false;
};

}  // namespace Zuv
