/*
 * Runs the life of a gesture around a single tween. Play drops the former tween, sets the clip and
 * builds a new tween, whose events come back through Started, Updated, CycleEnded and Completed to
 * the callback lists.
 */
#include "game/toolkit/hints/tutorial_primitive.h"

#include "engine/animation/tweens.h"
#include "game/toolkit/hints/finger_utils.h"

namespace Zuv_Tutorials {

void ITutorialPrimitive::Play() {
  Kill();
  if (binding_.hangsBelow && parent_) finger_->object().set_parent(parent_);
  DefineAnimation();
  tween_ = CreateTweens();
}

void ITutorialPrimitive::Kill() { FingerUtils::KillAndClear(tween_); }

void ITutorialPrimitive::Pause() { finger_->Pause(); }

void ITutorialPrimitive::Complete() {
  // Killing comes first, since a completion callback may play this gesture again and its new tween
  // must survive.
  Kill();
  Completed();
}

Tween ITutorialPrimitive::tParams(const Tween& tween) {
  return tween.OnStart(Later(&ITutorialPrimitive::Started))
      .OnUpdate(Later(&ITutorialPrimitive::Updated))
      .OnLoopEnd(Later(&ITutorialPrimitive::CycleEnded))
      .OnWaypoint(Later(&ITutorialPrimitive::PassedWayPoint))
      .OnComplete(Later(&ITutorialPrimitive::Completed))
      .SetLoops(loops_, loopType_)
      .SetEase(ease_)
      .SetUnscaled(unscaledTime_)
      .SetSpeedBased(speedBased_)
      .SetDelay(delay_);
}

Tween ITutorialPrimitive::HoldAt(Vec3 position, float seconds, Clock clock) {
  finger_->object().set_position(position);
  // This overrides what tParams set: with Clock::Game the result is false even if unscaledTime_ is
  // true.
  return tParams(tween::Timer(finger_, seconds)).SetUnscaled(clock == Clock::AsSet && unscaledTime_);
}

// shared_from_this needs a gesture owned by a shared_ptr; for one on the stack it throws.
Action ITutorialPrimitive::Later(void (ITutorialPrimitive::*method)()) {
  return [self = shared_from_this(), method] { (*self.*method)(); };
}

void ITutorialPrimitive::Started() {
  finger_->Show();
  StartCallbacks(onStart_);
}

void ITutorialPrimitive::Updated() {
  if (binding_.follows && parent_) finger_->object().set_position(parent_->position());
  StartCallbacks(onUpdate_);
}

void ITutorialPrimitive::CycleEnded() {
  // The hook runs before the callbacks, so a clip that it restarts is already set when they run.
  OnCycleEnded();
  StartCallbacks(onStepComplete_);
}

// The count is taken beforehand, so a callback added during the run waits for the next event.
void ITutorialPrimitive::StartCallbacks(const Callbacks& callbacks) {
  // By index, as a callback may add another.
  for (size_t i = 0, count = callbacks.size(); i < count; ++i) callbacks[i]();
}

}  // namespace Zuv_Tutorials
