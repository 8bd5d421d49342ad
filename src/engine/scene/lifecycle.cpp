/*
 * Takes components from creation through their frame hooks to their end. Refresh works out which
 * objects are active, and Settle turns that into OnCreated, OnEnabled and OnDisabled;
 * RunFirstFrames must have reached a component before Run calls its hooks. End says the farewells
 * and moves the dead aside, and FinishFrame frees them. The lists in `state` hold plain pointers,
 * so nothing may be freed before it has left them.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/sequences.h"

namespace engine {
namespace {

struct HookCall {
  std::string_view name;
  void (Component::*call)();
};

// In the order of Hook.
constexpr std::array<HookCall, 5> kHooks{{{"OnFixedStep", &Component::OnFixedStep},
                                          {"OnFrame", &Component::OnFrame},
                                          {"OnLateFrame", &Component::OnLateFrame},
                                          {"OnGui", &Component::OnGui},
                                          {"OnRendered", &Component::OnRendered}}};

// Components in the order of their creation, after any execution order.
struct Lineup {
  std::vector<Component*> members;
  // False once a member was added out of order; InOrder then sorts at the next use.
  bool sorted = true;
};

template <class T>
struct Doom {
  // Empties when the target is ended by other means, and EndDue then drops the entry.
  Ref<T> target;
  double time;
};

// The plain pointers are sound because the dead are freed only in FinishFrame, which first takes them off every list.
struct State {
  Lineup created, awaiting_first_frame;
  std::array<Lineup, kHooks.size()> hooked;
  std::vector<Doom<SceneObject>> doomed_objects;
  std::vector<Doom<Component>> doomed_components;
  std::vector<std::unique_ptr<SceneObject>> dead_objects;
  std::vector<std::unique_ptr<Component>> dead_components;
};

Slot<State> state;

// Equal orders count as neither earlier, so the stable sorts keep them in order of creation.
bool RunsEarlier(const Component* a, const Component* b) {
  return a->type().shape.execution_order < b->type().shape.execution_order;
}

void Join(Lineup& lineup, Component& component) {
  // Comparing with the last member is enough. After orders 0 and 10, a 5 clears the flag, and a 7
  // after that leaves it cleared.
  if (!lineup.members.empty() && RunsEarlier(&component, lineup.members.back())) lineup.sorted = false;
  lineup.members.push_back(&component);
}

std::vector<Component*>& InOrder(Lineup& lineup) {
  if (!std::exchange(lineup.sorted, true)) std::ranges::stable_sort(lineup.members, RunsEarlier);
  return lineup.members;
}

// Ending one thing may doom another, which then goes in the same frame.
template <class T>
bool EndDue(std::vector<Doom<T>>& doomed) {
  bool any = false;
  // By index and with the size read afresh, because a hook run by End may call Destroy and make
  // the list grow.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (!doomed[i].target || doomed[i].time > Time::now()) continue;
    Lifecycle::End(*doomed[i].target);
    any = true;
  }
  std::erase_if(doomed, [](const Doom<T>& doom) { return !doom.target; });
  return any;
}

}  // namespace

// Only sets flags and collects components, so that the whole branch has its new state before
// Settle runs any hook.
void Lifecycle::MarkActive(SceneObject& object, std::vector<Component*>& changed) {
  const bool above = object.parent_ ? object.parent_->active_in_scene_ : object.scene_ != nullptr;
  const bool active = above && object.active_ && !object.dying_;
  // What lies below depends on this flag alone from above, so an unchanged object ends the walk.
  if (active == object.active_in_scene_) return;
  object.active_in_scene_ = active;
  if (!active) Sequences::StopOn(object);
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (const auto& child : object.children_) MarkActive(*child, changed);
}

void Lifecycle::Refresh(SceneObject& object) {
  // A blinking eye is switched all the time, so the list is borrowed rather than made.
  static Slot<std::vector<Component*>> spare;
  // Moved out, so that a hook that leads to another Refresh gets a list of its own and not the one
  // being walked.
  std::vector<Component*> changed = std::move(*spare);
  MarkActive(object, changed);
  if (!std::ranges::is_sorted(changed, RunsEarlier)) std::ranges::stable_sort(changed, RunsEarlier);
  for (Component* component : changed) Settle(*component);
  changed.clear();
  *spare = std::move(changed);
}

void Lifecycle::Settle(Component& component) {
  using Age = Component::Age;
  // Asked again after OnCreated, since that hook may deactivate its object or destroy it.
  const auto may_run = [&] { return component.object().active_in_scene() && !component.dying_; };

  if (component.age_ == Age::Unborn && may_run()) {
    // While the age is Creating, a nested Settle, as from set_enabled inside OnCreated, can
    // neither create twice nor send OnEnabled too soon.
    component.age_ = Age::Creating;
    Join(state->created, component);
    Join(state->awaiting_first_frame, component);
    for (size_t hook = 0; hook < kHooks.size(); ++hook) {
      if (component.type().hooks[hook]) Join(state->hooked[hook], component);
    }
    // A component whose OnCreated throws is left disabled, so OnEnabled does not follow.
    if (!Guard(component, "OnCreated", [&] { component.OnCreated(); })) component.enabled_ = false;
    component.age_ = Age::Created;
  }

  const bool running = component.age_ >= Age::Created && component.enabled_ && may_run();
  // The flag changes before the hook is called, so a nested Settle compares with the new state and
  // does not send the same hook again.
  if (std::exchange(component.running_, running) == running) return;
  if (running) {
    Guard(component, "OnEnabled", [&] { component.OnEnabled(); });
  } else {
    Guard(component, "OnDisabled", [&] { component.OnDisabled(); });
  }
}

void Lifecycle::RunFirstFrames() {
  std::vector<Component*>& waiting = InOrder(state->awaiting_first_frame);
  // The size is read on each turn: components that a hook creates join the end and can have their
  // first frame in this same pass. Those not running stay in the list for later.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component& component = *waiting[i];
    if (!component.running_) continue;
    component.age_ = Component::Age::PastFirstFrame;
    Guard(component, "OnFirstFrame", [&] { component.OnFirstFrame(); });
  }
  std::erase_if(waiting, [](const Component* each) { return each->age_ == Component::Age::PastFirstFrame; });
}

void Lifecycle::Run(Hook hook) {
  const auto& [name, call] = kHooks[static_cast<size_t>(hook)];
  const std::vector<Component*>& members = InOrder(state->hooked[static_cast<size_t>(hook)]);
  // The count is fixed beforehand, so components that join during the hooks wait for the next run.
  // Sorting waits as well, which keeps the indices valid.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    Component& component = *members[i];
    if (component.running_ && component.age_ == Component::Age::PastFirstFrame) {
      Guard(component, name, [&] { (component.*call)(); });
    }
  }
}

void Lifecycle::Farewell(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // Marks and tests in one step, so a second Farewell over the same components repeats no hook.
    if (std::exchange(component->dying_, true)) continue;
    // With `dying_` set, Settle can only switch it off, which sends OnDisabled to one that was
    // running.
    Settle(*component);
    // A component that never became active had no OnCreated, and so gets no OnDestroyed.
    if (component->age_ != Component::Age::Unborn) Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
  }
}

void Lifecycle::End(SceneObject& object) {
  if (object.dying_) return;
  const auto condemn = [&] {
    std::vector<Component*> components;
    object.ForEach(Among::All, [&](SceneObject& each) {
      each.dying_ = true;
      for (const auto& component : each.components_) components.push_back(component.get());
    });
    return components;
  };
  // Only the marks matter here: they make Refresh see the branch as inactive, so OnDisabled
  // reaches all its running components before the first OnDestroyed.
  condemn();
  Refresh(object);
  Farewell(condemn());

  // Once more, as the hooks may have put more below it.
  const std::vector<Component*> components = condemn();
  Farewell(components);
  // Refs are emptied after the last hook, since OnDestroyed may still use them.
  for (Component* component : components) component->Expire();
  object.ForEach(Among::All, [](SceneObject& each) { each.Expire(); });
  // Kept until FinishFrame, because the lists still point to its components and one of their hooks
  // may be what called this.
  state->dead_objects.push_back(object.Detach());
}

void Lifecycle::End(Component& component) {
  if (component.dying_) return;
  Farewell({&component});
  component.Expire();
  auto& siblings = component.object().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership moves to the dead list before the empty place is erased, so the component outlives
  // this call.
  state->dead_components.push_back(std::move(*place));
  siblings.erase(place);
}

// Objects and components are ended by turns until neither list has one due, so what an OnDestroyed
// dooms without delay goes in this same call.
void Lifecycle::FinishFrame() {
  while (EndDue(state->doomed_objects) || EndDue(state->doomed_components)) continue;
  Sequences::Sweep();
  if (state->dead_objects.empty() && state->dead_components.empty()) return;

  const auto dead = [](const Component* component) { return component->dying_; };
  // The test reads `dying_` from the components, so every list must be cleared before the two
  // lists of the dead are.
  std::erase_if(state->created.members, dead);
  std::erase_if(state->awaiting_first_frame.members, dead);
  for (Lineup& lineup : state->hooked) std::erase_if(lineup.members, dead);
  state->dead_components.clear();
  state->dead_objects.clear();
}

void Lifecycle::Report(const Component& component, std::string_view hook, const std::exception& error) {
  Log::Exception(error, fmt::format("{}::{} on \"{}\"", ClassName(typeid(component)), hook, component.object().path()));
}

// Returns a copy, so a caller may create or end components while going through it.
std::vector<Component*> Lifecycle::Created() { return InOrder(state->created); }

// Ends nothing by itself. Called at time 10 with 2 seconds, it leaves the object to the first
// FinishFrame at time 12 or later.
void Destroy(const Ref<SceneObject>& object, float seconds) {
  if (object) state->doomed_objects.push_back({object, Time::now() + seconds});
}

void Destroy(const Ref<Component>& component, float seconds) {
  if (component) state->doomed_components.push_back({component, Time::now() + seconds});
}

// The hooks run inside this call and Refs empty at once, but the memory stays until FinishFrame.
void DestroyNow(const Ref<SceneObject>& object) {
  if (object) Lifecycle::End(*object);
}

void DestroyNow(const Ref<Component>& component) {
  if (component) Lifecycle::End(*component);
}

}  // namespace engine
