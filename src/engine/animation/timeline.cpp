/*
 * Runs tweens from one list that owns them. AdvanceAll moves each one's time on, and RunTo turns
 * that time into finished loops and a share of the current one, which Show eases and passes to
 * Apply. A Chain is itself a timeline: its steps leave the list, and its own Apply runs them
 * forwards or backwards. Callbacks may end a timeline at nearly any point, so alive() is asked
 * again after them.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Slot<std::vector<std::unique_ptr<Timeline>>> running;

}  // namespace

Tween Timeline::Start(std::unique_ptr<Timeline> timeline) { return Tween(*running->emplace_back(std::move(timeline))); }

std::vector<Ref<Timeline>> Timeline::All() {
  std::vector<Ref<Timeline>> all;
  for (const auto& each : *running) {
    if (each && each->alive()) all.emplace_back(*each);
  }
  return all;
}

void Timeline::AdvanceAll() {
  auto& all = *running;
  // One that a callback starts waits for the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // A callback that starts a tween may reallocate the list, but the timelines themselves stay
    // where they are, so this pointer holds.
    Timeline* each = all[i].get();
    if (!each || !each->alive() || each->paused_) continue;
    const float delta = each->settings.unscaled ? Time::real_delta() : Time::delta();
    if (!Guarded("a tween", [&] { each->RunTo(each->time_ + delta); })) each->End();
  }
  // Removal waits until the loop is over, so positions do not shift and no timeline is destroyed
  // while it runs.
  std::erase_if(all, [](const auto& each) { return !each || !each->alive(); });
}

void Timeline::Pause() {
  if (!std::exchange(paused_, true)) Call(settings.on_pause);
}

void Timeline::End() {
  ended_ = true;
  Expire();
}

void Timeline::Complete() {
  if (!alive() || settings.loops < 0) return;
  // A speed-based tween knows its length only after this, and the total below depends on it.
  Prepare();
  RunTo(total_seconds());
}

void Timeline::Call(const Action& callback) const {
  if (callback && alive()) Guarded("a tween's callback", callback);
}

std::unique_ptr<Timeline> Timeline::Withdraw() {
  if (in_chain_ || started_ || settings.loops < 0) throw std::logic_error("this tween cannot join a sequence");
  in_chain_ = true;
  // Leaves a null entry behind, which All and AdvanceAll pass over until it is erased.
  return std::move(*std::ranges::find(*running, this, &std::unique_ptr<Timeline>::get));
}

void Timeline::Prepare() {
  if (std::exchange(prepared_, true)) return;
  Begin();
  // Until now `seconds_` held the speed: a distance of 10 at 5 becomes 2 seconds.
  if (settings.speed_based && seconds_ > 0) seconds_ = Distance() / seconds_;
}

int Timeline::LoopsDone(double time) const {
  // An endless tween of no length does one loop a frame.
  if (seconds_ <= 0) return settings.loops < 0 ? loops_done_ + 1 : settings.loops;
  // With a delay of 1 and loops of 2 seconds, time 5 gives 2 loops done.
  const int done = static_cast<int>((time - settings.delay + kFrameSlack) / seconds_);
  return settings.loops < 0 ? done : std::clamp(done, 0, settings.loops);
}

void Timeline::Show(int loop, float share) {
  if (settings.loop_type == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  const bool custom = settings.custom_ease && seconds_ > 0;
  Apply(custom ? settings.custom_ease(share * seconds_, seconds_) : Eased(settings.ease, share),
        settings.loop_type == LoopType::Incremental ? loop : 0);
}

void Timeline::ShowAt(double time) {
  // In that example, time 5.5 gives 4.5 / 2 - 2 = 0.25. The clamp catches a loop counted as done
  // slightly early, which makes the share negative.
  const double share = seconds_ > 0 ? (time - settings.delay) / seconds_ - loops_done_ : 0;
  Show(loops_done_, static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

void Timeline::RunTo(double time) {
  time_ = time;
  if (completed_ || time + kFrameSlack < settings.delay) return;
  if (!std::exchange(started_, true)) Call(settings.on_start);
  if (!alive()) return;
  Prepare();

  int loops_ended = 0;
  // A long frame can end several loops. Each is shown at its end, and the callbacks follow once
  // the final state has been applied.
  for (const int done = LoopsDone(time); loops_done_ < done && alive(); ++loops_ended) {
    Show(loops_done_++, 1);
    // A yoyo loop begins where the last one ended, so it needs no rewinding.
    if (loops_done_ != settings.loops && settings.loop_type != LoopType::Yoyo) Rewind();
  }
  const bool over = loops_done_ == settings.loops;
  if (!over && alive()) ShowAt(time);
  Call(settings.on_update);
  while (loops_ended-- > 0) Call(settings.on_loop_end);
  if (!over || !alive()) return;

  completed_ = true;
  // Ending comes first, so on_complete finds the tween over. Call would then refuse to run it,
  // hence Guarded directly. A step in a chain stays alive, since the chain may run it back or
  // repeat it.
  if (!in_chain_) End();
  Guarded("a tween's callback", settings.on_complete);
}

void Timeline::RunBackTo(double time) {
  if (!started_) return;
  completed_ = false;
  // At its very end all loops count as done, but the one to show is still the last.
  loops_done_ = std::min(LoopsDone(time), settings.loops - 1);
  ShowAt(time);
  Call(settings.on_update);
  // Back at the delay or before it, the step counts as not started, so running forwards calls
  // on_start again.
  started_ = time > settings.delay;
}

void Timeline::Reset() {
  // `prepared_` stays set, so a repeat keeps the start value and length found the first time.
  loops_done_ = 0;
  started_ = completed_ = false;
  Rewind();
}

// Linear, because the steps have eases of their own. The length is 0 until Begin adds theirs up.
Chain::Chain(Ref<Tracked> owner) : Timeline(std::move(owner), 0) { settings.ease = Ease::Linear; }

void Chain::Append(Timeline& step) { steps_.push_back(step.Withdraw()); }

void Chain::Begin() {
  if (!Intact()) return;
  for (const auto& step : steps_) {
    // The others wait for their turn to take their start value; these must know their length now.
    if (step->settings.speed_based || dynamic_cast<Chain*>(step.get())) step->Prepare();
    seconds_ += static_cast<float>(step->total_seconds());
  }
}

void Chain::Apply(float progress, int) {
  const double time = progress * seconds_;
  const double before = std::exchange(cursor_, time);
  if (time < before) {
    double end = seconds_;
    // Undoes the last steps first and stops at those that end by `time`. With steps of 1 and 2
    // seconds, going from 3 back to 0.5 runs the second to -0.5 and the first to 0.5.
    for (size_t i = steps_.size(); i-- > 0 && end > time && Intact();) {
      end -= steps_[i]->total_seconds();
      steps_[i]->RunBackTo(time - end);
    }
    return;
  }
  double start = 0;
  for (size_t i = 0; i < steps_.size() && start <= time + kFrameSlack && Intact(); ++i) {
    // At full progress each step gets its exact total, so rounding cannot leave one just short of
    // its end.
    steps_[i]->RunTo(progress >= 1 ? steps_[i]->total_seconds() : time - start);
    start += steps_[i]->total_seconds();
  }
}

void Chain::Rewind() {
  cursor_ = 0;
  // Goes from last to first, so where steps change the same thing, the start value of the earliest
  // is what remains.
  for (size_t i = steps_.size(); i-- > 0 && Intact();) {
    steps_[i]->Reset();
    steps_[i]->Show(0, 0);
  }
}

bool Chain::Intact() {
  // One step that has ended or lost its owner ends the whole chain.
  if (!std::ranges::all_of(steps_, &Timeline::alive)) End();
  return alive();
}

}  // namespace engine
