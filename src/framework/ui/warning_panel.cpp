/*
 * Builds a modal panel through chained setters and closes it with an animation. New panels come
 * from Open, which first makes the previous agent resign. Buttons, background taps, the timer in
 * OnFrame and the static Hide all close through HideMessage, where disposed lets the closing
 * happen once. The ring and the blinking picture run as step sequences started on the panel.
 * Setters of visible parts do nothing when the template is absent, so a chain of calls needs no
 * checks.
 */
#include "framework/ui/warning_panel.h"

#include "engine/animation/animator.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click.h"
#include "framework/ui/system_texts.h"

namespace Zuv {
namespace {

constexpr float kClosingSeconds = 0.5f;
constexpr float kBlinkAlpha = 0.25f, kBlinkSeconds = 1;
constexpr float kFillTurningPoint = 0.01f;

// Has its own table, since RussianOrEnglish covers only two languages. A language not listed gets
// English.
std::string_view PleaseWaitText() {
  using enum Localization::Language;
  // clang-format off
  switch (Localization::Languages::GetLanguage()) {
    case Arabic: return "ارجوك انتظر";
    case Chinese: return "请耐心等待";
    case French: return "S'il vous plaît, attendez";
    case German: return "Warten Sie mal";
    case Italian: return "Attendere prego";
    case Polish: return "Proszę czekać";
    case Portuguese: return "Por favor aguarde";
    case Russian: return "Пожалуйста, подождите";
    case Spanish: return "Por favor espera";
    default: return "Please wait";
  }
  // clang-format on
}

// Fills and empties the ring, mirroring it at each end so that it seems to keep going round.
Steps EndlessIndicatorAction(Ref<UiImage> fillImage) {
  while (true) {
    // A triangle wave with a period of two seconds: 0 at time 0, 0.5 at 0.5, 1 at 1 and 0.5 again
    // at 1.5.
    const float fill = 1 - std::abs(static_cast<float>(std::fmod(Time::real_now(), 2)) - 1);
    fillImage->set_fill(fill);
    if (fill < kFillTurningPoint || fill > 1 - kFillTurningPoint) {
      fillImage->object().set_local_scale({-fillImage->object().local_scale().x, 1, 1});
    }
    co_await NextFrame();
  }
}

void ShowText(const Ref<UiText>& label, std::string_view text) {
  if (!label) return;
  label->object().set_active(true);
  label->set_text(text);
}

}  // namespace

// animator and process_indicator are the optional parts, so is_empty_template, which tests
// warning_text alone, does not answer for them.
void WarningPanel::Describe(Schema<WarningPanel>& schema) {
  schema.Field("animator", &WarningPanel::animator);
  schema.Field("tigle_text", &WarningPanel::tigle_text).Required();
  schema.Field("warning_text", &WarningPanel::warning_text).Required();
  schema.Field("toggle", &WarningPanel::toggle).Required();
  schema.Field("toggle_text", &WarningPanel::toggle_text).Required();
  schema.Field("image", &WarningPanel::image).Required();
  schema.Field("process_indicator", &WarningPanel::process_indicator);
  schema.Field("accept_button", &WarningPanel::accept_button).Required();
  schema.Field("cancel_button", &WarningPanel::cancel_button).Required();
}

WarningPanel& WarningPanel::Open(bool layer_above_fade, bool isOrderedView) {
  // Frees the agent's place, so that this call gets a panel of its own and does not add to the one
  // on show.
  if (agent()) agent()->Resign();
  if (!CheckUIAgent(template_path, !layer_above_fade)) return *CheckAgent();
  WarningPanel& panel = *agent();
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(&panel, 0);
  if (panel.animator) panel.animator->SetTrigger("Show");
  return panel;
}

WarningPanel& WarningPanel::Show(std::string_view message, bool layer_above_fade, bool isOrderedView) {
  return Open(layer_above_fade, isOrderedView).SetMessage(message);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  WarningPanel& panel = Show(RussianOrEnglish("Пожалуйста, обновите игру!", "Please update!"), true);
  // Accepting does not close by itself: OnAcceptUpdate opens the store on Android and leaves the
  // panel up, and closes it elsewhere.
  return panel.SetTitle(RussianOrEnglish("Вышло важное обновление!", "Update is available!"))
      .OnAccept({panel, &WarningPanel::OnAcceptUpdate}, false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  if (agent()) return *agent();
  return Show(RussianOrEnglish("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                               "Oh, something broken. Please try again later."),
              layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // externalLink is passed on as isOrderedView, so it matters only when layer_above_fade is false.
  return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress().OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Open(layer_above_fade, isOrderedView).SetImage(Sprite::Load("Nointernet"), true);
}

void WarningPanel::Hide() {
  if (agent()) agent()->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string_view message) {
  ShowText(tigle_text, message);
  return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string_view message) {
  ShowText(warning_text, message);
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string_view toggle_message, Delegate<bool> on_toggle, bool def_value) {
  if (is_empty_template()) return *this;
  toggle->object().set_active(!toggle_message.empty());
  if (toggle_message.empty()) return *this;
  ShowText(toggle_text, toggle_message);
  // The old listeners go before the value is set and the new one joins after it, so neither can
  // take the starting value for the player's choice.
  toggle->OnChanged.Clear();
  toggle->set_on(def_value);
  toggle->OnChanged += std::move(on_toggle);
  return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  return is_empty_template() ? std::nullopt : std::optional(toggle->on());
}

WarningPanel& WarningPanel::SetImage(Sprite sprite, bool isBlinking) {
  if (is_empty_template()) return *this;
  image->object().set_active(true);
  image->set_enabled(static_cast<bool>(sprite));  // Without one it would be a white box.
  image->set_sprite(std::move(sprite));
  Event<const PointerEvent&>& click = image->object().GetOrAdd<PointerClickHandler>()->click;
  // Without this test a second SetImage would add the handler again, and one tap would accept
  // twice.
  if (!click.Contains({this, &WarningPanel::Accept})) click += {this, &WarningPanel::Accept};
  if (isBlinking) SetEndlessImageBlinking();
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (is_empty_template()) return *this;
  accept_button->object().set_active(true);
  accept_button->OnClick += std::move(on_accept);
  // A second OnAccept adds hiding once more, but disposed makes the later HideMessage return at
  // once.
  if (close_on_accept) accept_button->OnClick += hiding();
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  if (is_empty_template()) return *this;
  cancel_button->object().set_active(true);
  cancel_button->OnClick += std::move(on_cancel);
  if (!cloase_on_cancel) return *this;
  // Moves the closing behind the new action and keeps it single: with A, hiding and B in the list,
  // this leaves A, B, hiding.
  cancel_button->OnClick -= hiding();
  cancel_button->OnClick += hiding();
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  // Taken off first, so the latest call decides whether a tap closes the panel. Actions from
  // earlier calls stay.
  click_on_fade -= hiding();
  click_on_fade += std::move(on_fade_click);
  if (close_on_click) click_on_fade += hiding();
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  if (endless_process_enabled || !process_indicator) return *this;
  process_indicator->object().set_active(true);
  if (with_rotation) process_indicator->object().Add<EndlessRotation>();
  Start(EndlessIndicatorAction(process_indicator));
  endless_process_enabled = true;
  return *this;
}

void WarningPanel::SetProgress(float percent) {
  if (is_empty_template()) return;
  Utils::Try("Warning Panel progress", [&] {
    // The endless sequence sets the fill every frame and would overwrite percent, so it has to
    // stop first.
    StopEndlessProgress();
    process_indicator->object().set_active(true);
    process_indicator->set_fill(percent);
  });
}

void WarningPanel::HideProgressIndicator() {
  if (!process_indicator) return;
  StopEndlessProgress();
  process_indicator->object().set_active(false);
}

void WarningPanel::HideMessage() {
  if (std::exchange(disposed, true)) return;
  // Comes before the animation, so that a message shown while this one fades gets a new panel.
  Resign();
  // Only the component is destroyed here, not the object it sits on.
  if (is_empty_template()) return Destroy(Ref<Component>(this));
  if (animator) animator->SetTrigger("Hide");
  const auto vanish = [this] {
    OrderedViewsManager::RemoveView(this);
    Destroy(object());
  };
  // Leaves time for the Hide animation. Until then the panel remains in the ordered views, and
  // disposed makes OnVisibilityChanged ignore their calls.
  DelayedCallHandler::Invoke({this, vanish}, kClosingSeconds, true, true);
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  close_delay = delay;
  return *this;
}

void WarningPanel::OnAcceptUpdate() {
  if (Device::platform() != Platform::Android) return HideMessage();
  Device::OpenLink(ConstSettings::GetApplicationMarketURL());
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  if (disposed) return;
  const bool was_active = object().active();
  object().set_active(visible);
  if (!visible) return;
  TakeOver();
  // TakeOver runs even for a panel that was already active, but the animation and the ring start
  // again only on a return from inactive, so no second ring sequence joins a running one.
  if (was_active) return;
  if (animator) animator->SetTrigger("Show");
  if (endless_process_enabled) Start(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::OnFrame() {
  // The starting value of -20 lies below the limit of -10 and means no timer. A delay of 2 counts
  // down in real time, and the first frame that finds it below 0 closes the panel.
  if (close_delay <= kNoTimedClosing) return;
  if (close_delay < 0) HideMessage();
  close_delay -= Time::real_delta();
}

void WarningPanel::SetEndlessImageBlinking() {
  // From full alpha the picture blinks towards 0.25, and from 0.5, say, towards 1, so the two ends
  // differ.
  const float alpha = image->alpha();
  Start(DoSmoothInstruction(alpha, alpha < 1 ? 1 : kBlinkAlpha, kBlinkSeconds, {image, &UiGraphic::set_alpha})
            .SetUnscaleTime(true)
            .SetLoop(-1, true)
            .Run());
}

void WarningPanel::StopEndlessProgress() {
  // The flag also vouches for process_indicator, since SetEndlessProgress sets it only after
  // finding one.
  if (!std::exchange(endless_process_enabled, false)) return;
  DestroyNow(process_indicator->Get<EndlessRotation>());
  StopAllSteps();
}

}  // namespace Zuv
