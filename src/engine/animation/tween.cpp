/*
 * The setters go through With, which writes one member of the timeline's settings and hands back
 * the same handle, so calls can be chained and copies of a handle act on one timeline. A
 * default-made handle has no timeline, and whatever is asked of it changes nothing.
 */
#include "engine/animation/tween.h"

#include "engine/animation/timeline.h"

namespace engine {

using Settings = Timeline::Settings;

template <class Member, class Value>
Tween Tween::With(Member member, Value value) const {
  if (timeline_) timeline_->settings.*member = std::move(value);
  return *this;
}

// The nullptr picks the CustomEase overload and clears a curve given earlier, which would
// otherwise stay set beside the new ease.
Tween Tween::SetEase(Ease ease) const { return With(&Settings::ease, ease).SetEase(nullptr); }
Tween Tween::SetEase(CustomEase ease) const { return With(&Settings::custom_ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(&Settings::delay, seconds); }
Tween Tween::SetLoops(int loops, LoopType type) const {
  // Zero loops are stored as one, while kEndless passes through as it is.
  return With(&Settings::loops, loops == 0 ? 1 : loops).With(&Settings::loop_type, type);
}
Tween Tween::SetId(int id) const { return With(&Settings::id, id); }
Tween Tween::SetUnscaled(bool unscaled) const { return With(&Settings::unscaled, unscaled); }
Tween Tween::SetSpeedBased(bool speed_based) const { return With(&Settings::speed_based, speed_based); }

Tween Tween::OnStart(Action call) const { return With(&Settings::on_start, std::move(call)); }
Tween Tween::OnUpdate(Action call) const { return With(&Settings::on_update, std::move(call)); }
Tween Tween::OnLoopEnd(Action call) const { return With(&Settings::on_loop_end, std::move(call)); }
Tween Tween::OnWaypoint(Action call) const { return With(&Settings::on_waypoint, std::move(call)); }
Tween Tween::OnPause(Action call) const { return With(&Settings::on_pause, std::move(call)); }
Tween Tween::OnComplete(Action call) const { return With(&Settings::on_complete, std::move(call)); }

bool Tween::active() const { return timeline_ && timeline_->alive(); }
bool Tween::paused() const { return active() && timeline_->paused(); }

void Tween::Pause() const {
  if (active()) timeline_->Pause();
}

void Tween::Resume() const {
  if (active()) timeline_->Resume();
}

void Tween::Kill() const {
  // Does not ask active(), so End also reaches a timeline that is no longer alive.
  if (timeline_) timeline_->End();
}

void Tween::Complete() const {
  if (timeline_) timeline_->Complete();
}

TweenSequence::TweenSequence(Ref<Tracked> owner) : Tween(Timeline::Start(std::make_unique<Chain>(std::move(owner)))) {}

TweenSequence TweenSequence::Append(const Tween& step) const {
  // The cast holds because the only constructor that fills a sequence's timeline makes a Chain. An
  // empty sequence or step appends nothing.
  if (timeline_ && step.timeline_) timeline_.As<Chain>()->Append(*step.timeline_);
  return *this;
}

}  // namespace engine
