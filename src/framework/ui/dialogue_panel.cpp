/*
 * Opens and closes a panel together with the blocker behind it, at once or by scaling between 0
 * and 1. ShowPannel records the wanted state and then runs Appear before the growing, or Disappear
 * after the shrinking, so the panel is active while it moves. A panel with contains_external_links
 * also enters the ordered views, which may hide or close it.
 */
#include "framework/ui/dialogue_panel.h"

#include "framework/ui/do_smooth_instruction.h"

namespace Zuv {

void DialoguePanel::Describe(Schema<DialoguePanel>& schema) {
  schema.Field("pannel", &DialoguePanel::pannel).Required();
  schema.Field("blocker", &DialoguePanel::blocker).Required();
  schema.Field("anim_duration", &DialoguePanel::anim_duration);
  schema.Field("contains_external_links", &DialoguePanel::contains_external_links);
  schema.Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view);
  schema.Field("order_of_view", &DialoguePanel::order_of_view);
  schema.Action("ShowPannel", &DialoguePanel::ShowAnimated);
  schema.Action("TogglePannel", &DialoguePanel::TogglePannel);
  schema.Action("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible = param;
  // Blocker clicks count only after the animation and one more frame. Opened at 10 s with a
  // duration of 0.3 and a frame of 0.02, the panel ignores them up to 10.32.
  timeAllowBlocker = Time::real_now() + anim_duration + Time::real_delta();
  if (!alive()) return;
  // Stops a running animation first; otherwise a panel reopened while shrinking would be switched
  // off by the old Disappear.
  showRoutine.Stop();
  if (!use_tween) return NoTweenAction(param);
  if (!param) return TweenAnimation(false, {this, &DialoguePanel::Disappear});
  Appear();
  // The ordered views may have closed it again at once.
  if (pannelVisible) TweenAnimation(true, nullptr);
}

// Without disable_on_overlap_view only the objects are switched and pannelVisible stays, so the
// panel can come back. With it, being covered closes the panel, and a later `true` does nothing.
void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false);
  }
}

void DialoguePanel::OnCreated() { blocker_handler = blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnabled() { blocker_handler->click += {this, &DialoguePanel::BlockerClicked}; }

void DialoguePanel::OnDisabled() {
  if (blocker_handler) blocker_handler->click -= {this, &DialoguePanel::BlockerClicked};
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  if (!alive()) return complete();
  const auto resize = [panel = pannel](Vec3 scale) { panel->object().set_local_scale(scale); };
  // Starts from the present scale, so a panel reopened at 0.4 grows from 0.4 without a jump, over
  // the full duration. Unscaled time matches the real time used for the blocker.
  showRoutine = Start(DoSmoothInstruction(pannel->object().local_scale(), Vec3(show ? 1 : 0), anim_duration, resize)
                          .SetUnscaleTime(true)
                          .OnComplete(std::move(complete))
                          .Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->object().set_local_scale(show ? 1 : 0);
  show ? Appear() : Disappear();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  pannel->object().set_active(param);
  blocker->set_active(param);
  OnVisibleChanged(param);
}

void DialoguePanel::Appear() {
  // AddView may call back into ShowPannel and close the panel, hence the fresh look at
  // pannelVisible on the next line.
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
  if (pannelVisible) ActivatePanelObjects(true);
}

void DialoguePanel::Disappear() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
  ActivatePanelObjects(false);
}

void DialoguePanel::BlockerClicked(const PointerEvent&) {
  if (timeAllowBlocker < Time::real_now()) OnBlockerClick();
}

}  // namespace Zuv
