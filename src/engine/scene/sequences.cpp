/*
 * Runs coroutine step sequences and delayed calls for components, from two lists in one shared
 * state. Start and CallLater add entries, and the Run functions walk the lists at their point of
 * the frame and run what is due. Stopping or cancelling only marks or empties an entry, because a
 * walk may be under way. Sweep removes the dead entries later and so must stay outside any walk.
 */
#include "engine/scene/sequences.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Frame times are floats, so sixty of them miss a second by a hair.
constexpr double kTimeSlack = 1e-5;

// An entry with an empty host is dead: it has run, was cancelled, or its component is gone.
struct DelayedCall {
  Ref<Component> host;
  std::string name;
  Action call;
  double time;
  int64_t frame;
};

struct State {
  std::vector<std::unique_ptr<Sequence>> sequences;
  std::vector<DelayedCall> calls;
  int64_t pass = 0;  // Counts the walks over the sequences.
};

Slot<State> state;

}  // namespace

// A started Steps, with what it waits for. Handles to it empty when it ends.
class Sequence final : public Tracked {
 public:
  Sequence(Component& host, std::string name, Steps steps)
      : host_(host), name_(std::move(name)), steps_(std::move(steps)) {}

  bool ended() const { return ended_ || !host_; }
  Component* host() const { return ended_ ? nullptr : host_.get(); }
  const std::string& name() const { return name_; }

  // Leaves `steps_` alive until Sweep, so a sequence can be ended from inside its own step.
  void End() {
    ended_ = true;
    Expire();
  }

  void Step() {
    Attempt([&] {
      if (!steps_.Step()) return End();
      const Wait& wait = steps_.wait();
      frame_ = Time::frame();
      pass_ = state->pass;
      // The slack makes a wait of 1 second begun at 2.0 due from 2.99999, so a clock that has
      // summed up to 2.999998 passes.
      deadline_ = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::real_now() : Time::now()) - kTimeSlack;
    });
  }

  // `phase` is Frame, EndOfFrame or FixedStep.
  void StepIfDue(Wait::Kind phase) {
    if (ended() || pass_ == state->pass) return;
    bool due = false;
    Attempt([&] { due = IsDue(phase); });
    // The condition of a wait may itself end this sequence, so that is checked again.
    if (due && !ended()) Step();
  }

 private:
  bool IsDue(Wait::Kind phase) const {
    using enum Wait::Kind;
    const Wait& wait = steps_.wait();
    if (wait.kind == EndOfFrame || wait.kind == FixedStep) return wait.kind == phase;
    // The other waits last at least until the next frame, while the two above can end within the
    // frame that began them.
    if (phase != Frame || frame_ == Time::frame()) return false;
    if (wait.kind == Seconds) return Time::now() >= deadline_;
    if (wait.kind == RealSeconds) return Time::real_now() >= deadline_;
    return wait.kind == Frame || !wait.holds();
  }

  template <class Work>
  void Attempt(Work work) {
    // Cleared only when `work` returns, so an exception that the guard absorbs still ends the
    // sequence.
    bool failed = true;
    Lifecycle::Guard(*host_, name_.empty() ? "Steps" : std::string_view(name_), [&] {
      work();
      failed = false;
    });
    if (failed) End();
  }

  Ref<Component> host_;
  std::string name_;
  Steps steps_;
  double deadline_ = 0;
  int64_t frame_ = 0, pass_ = 0;
  bool ended_ = false;
};

namespace {

void RunPhase(Wait::Kind phase) {
  ++state->pass;
  const auto& sequences = state->sequences;
  // A step may start a sequence and so grow the list: the index survives that, and the fixed count
  // leaves the new one for a later walk.
  for (size_t i = 0, count = sequences.size(); i < count; ++i) sequences[i]->StepIfDue(phase);
}

}  // namespace

void Sequences::RunAfterFixedStep() { RunPhase(Wait::Kind::FixedStep); }

void Sequences::RunAtEndOfFrame() { RunPhase(Wait::Kind::EndOfFrame); }

void Sequences::RunDue() {
  RunPhase(Wait::Kind::Frame);
  auto& calls = state->calls;
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    if (!calls[i].host || calls[i].frame == Time::frame() || calls[i].time > Time::now()) continue;
    // Taken out before it runs, since the call may add to `calls` and move its elements, or cancel
    // itself. What stays is an empty entry.
    const DelayedCall due = std::exchange(calls[i], {});
    Lifecycle::Guard(*due.host, due.name.empty() ? "CallLater" : std::string_view(due.name), due.call);
  }
}

void Sequences::StopOn(const SceneObject& object) {
  for (const auto& sequence : state->sequences) {
    if (sequence->host() && &sequence->host()->object() == &object) sequence->End();
  }
}

std::vector<Sequences::Pending> Sequences::All() {
  std::vector<Pending> all;
  for (const auto& sequence : state->sequences) {
    if (Component* host = sequence->host()) all.push_back({*host, sequence->name()});
  }
  for (const DelayedCall& call : state->calls) {
    if (call.host) all.push_back({call.host, call.name, true});
  }
  return all;
}

void Sequences::Sweep() {
  std::erase_if(state->calls, [](const DelayedCall& call) { return !call.host; });
  // Ending a coroutine runs destructors, which may start or stop others: so take them off the list first.
  std::vector<std::unique_ptr<Sequence>> ended;
  for (auto& sequence : state->sequences) {
    if (sequence->ended()) ended.push_back(std::move(sequence));
  }
  std::erase(state->sequences, nullptr);
}

void StepsHandle::Stop() const {
  if (sequence_) sequence_->End();
}

Wait StepsHandle::operator co_await() const {
  return While([handle = *this] { return handle.running(); });
}

StepsHandle Component::Start(std::string name, Steps steps) {
  if (dying_ || !object().active_in_scene()) {
    Log::Warning("A step sequence cannot start on the inactive object \"{}\"", object().path());
    return {};
  }
  Sequence& sequence = *state->sequences.emplace_back(new Sequence(*this, std::move(name), std::move(steps)));
  const StepsHandle handle(sequence);
  // The first step runs inside Start, up to the first wait. If the steps end there, the caller
  // gets an empty handle.
  sequence.Step();
  return handle;
}

void Component::Stop(std::string_view name) {
  for (const auto& sequence : state->sequences) {
    if (sequence->host() == this && sequence->name() == name) sequence->End();
  }
}

void Component::StopAllSteps() {
  for (const auto& sequence : state->sequences) {
    if (sequence->host() == this) sequence->End();
  }
}

void Component::CallLater(std::string name, float seconds, Action call) {
  state->calls.push_back({this, std::move(name), std::move(call), Time::now() + seconds - kTimeSlack, Time::frame()});
}

void Component::CancelCalls(std::string_view name) {
  for (DelayedCall& call : state->calls) {
    // Emptied rather than erased, so that the indexes in RunDue still hold when a call cancels
    // others.
    if (call.host == this && call.name == name) call = {};
  }
}

void Component::CancelAllCalls() {
  for (DelayedCall& call : state->calls) {
    if (call.host == this) call = {};
  }
}

bool Component::IsCallPending(std::string_view name) const {
  return std::ranges::any_of(state->calls,
                             [&](const DelayedCall& call) { return call.host == this && call.name == name; });
}

}  // namespace engine
