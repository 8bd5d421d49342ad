/*
 * Fades a full-screen cover by moving its group's alpha, and tells receivers when darkening begins
 * and when the screen is clear again. FadeScreen ends a running fade, stores the new callback and
 * either finishes at once or starts FadeJob, which ends in Finish as well. At most one job and one
 * callback are held at a time, so both must be cleared before outside code runs that may start
 * another fade.
 */
#include "framework/core/service_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"

namespace Zuv {
namespace {

constexpr std::string_view kTemplate = "FadeScreen";
constexpr float kDark = 0.9f, kGone = 0.01f;
// Without a cover the receivers are still told, at these limits.
constexpr float kDarkUnseen = 0.99f, kGoneUnseen = 0.1f;

}  // namespace

void ServiceFade::OnCreated() {
  AgentObject::OnCreated();
  if (!is_agent()) return;
  fade_group_ = Get<CanvasGroup>();
  background_ = Get<UiImage>();
  // Kept because FadeScreen overwrites the image's colour.
  default_color_ = background_->color();
  object().set_active(false);
}

StepsHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
  if (!CheckUIAgent(kTemplate, true)) {
    if (target_alpha > kDarkUnseen) TellReceivers(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    if (target_alpha < kGoneUnseen) TellReceivers(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    callback();
    return {};
  }

  ServiceFade& cover = *agent();
  // Must come before the new callback is stored, since it runs and empties the old one.
  cover.Interrupt();
  cover.background_->set_color(background_color == kClear ? cover.default_color_ : background_color);
  if (target_alpha > kDark) {
    TellReceivers(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    cover.object().set_active(true);
  }
  cover.callback_ = std::move(callback);
  // Finishing here also keeps a zero duration out of FadeJob, where it would give a speed of 0 and
  // the loop would not end.
  if (duration <= 0 || cover.fade_group_->alpha() == Clamp01(target_alpha)) {
    cover.Finish(Clamp01(target_alpha));
    return {};
  }
  return cover.job_ = CoroutineHandler::Start(FadeJob(cover, Clamp01(target_alpha), duration));
}

Steps ServiceFade::FadeJob(Ref<ServiceFade> cover, float target_alpha, float duration) {
  const Ref<CanvasGroup> group = cover->fade_group_;
  // Going from 0.25 to 1 in 0.5 seconds gives a speed of 1.5 per second.
  const float speed = Utils::CalcMultiplier(group->alpha(), target_alpha, duration);
  while (group->alpha() != target_alpha) {
    group->set_alpha(MoveTowards(group->alpha(), target_alpha, speed * Time::real_delta()));
    co_await NextFrame();
  }
  cover->Finish(target_alpha);
}

void ServiceFade::Finish(float alpha) {
  // Job and callback are cleared first. A callback that starts a new fade then neither stops the
  // job it is running in nor has its own job and callback wiped.
  job_ = {};
  const Action callback = std::exchange(callback_, {});
  fade_group_->set_alpha(alpha);
  if (alpha < kGone) {
    object().set_active(false);
    TellReceivers(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
  }
  callback();
}

void ServiceFade::Interrupt() {
  // The callback may start a fade of its own, which then ends too.
  while (job_.running()) {
    Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
    job_.Stop();
    // Emptied before the call, so a callback runs once; one that throws is logged and the new fade
    // goes on.
    Utils::Try("Service Fade Callback", std::exchange(callback_, {}));
  }
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(kTemplate, true)) return;
  agent()->Interrupt();
  agent()->fade_group_->set_alpha(target_alpha);
}

void ServiceFade::SetLoadingUI(bool shown) {
  if (!agent()) return;
  for (const auto& child : agent()->object().children()) child->set_active(shown);
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver* receiver) {
  std::erase_if(*fade_receivers_, [&](const Listener& each) { return each.receiver == receiver; });
}

void ServiceFade::RemoveDeadReceivers() {
  std::erase_if(*fade_receivers_, [](const Listener& each) { return !each.life; });
}

void ServiceFade::TellReceivers(void (IFadeCallbackReceiver::*event)()) {
  // The copy lets a receiver add or remove others while it is told. `life` is tested at each step
  // because one receiver may end another.
  for (const Listener& each : std::vector(*fade_receivers_)) {
    if (each.life) Utils::Try("ServiceFade", [&] { (each.receiver->*event)(); });
  }
}

}  // namespace Zuv
