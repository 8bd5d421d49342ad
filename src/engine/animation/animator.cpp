/*
 * Plays an AnimationSet on an object. OnLoaded reads the set, binds its events and lays out
 * parameters_ and layers_ by the set's own indexes, and Restart enters the initial states.
 * AdvanceAll then calls Advance on each enabled animator, which moves the playback of every layer,
 * takes at most one transition in each, mixes the clips into the pose, shows it and runs the
 * events that came due. The layers point at states inside set_, so the set must outlive them.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

using Kind = AnimationSet::Parameter::Kind;
constexpr int kNotFound = AnimationSet::kNotFound;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  for (const auto& [name, member] : FileKeys()) schema.Field(name, member);
  schema.Field("speed", &Animator::speed_);
  schema.Field("unscaledTime", &Animator::unscaled_time_);
  schema.Field("rootMotion", &Animator::root_motion_);
  schema.Copied(&Animator::set_);
  schema.Copied(&Animator::pose_);
  schema.Copied(&Animator::actions_);
  schema.Copied(&Animator::parameters_);
  schema.Copied(&Animator::layers_);
  schema.Action("Play", &Animator::Play);
  schema.Action("SetTrigger", &Animator::SetTrigger);
}

// The one list of animation keys. Describe offers them as fields and OnLoaded gathers them again
// under the same names, so a key added here reaches both.
std::vector<std::pair<const char*, Data Animator::*>> Animator::FileKeys() {
  return {{"file", &Animator::file_},
          {"include", &Animator::include_},
          {"without", &Animator::without_},
          {"clips", &Animator::clips_},
          {"parameters", &Animator::parameter_keys_},
          {"layers", &Animator::layer_keys_},
          {"default", &Animator::default_},
          {"blend", &Animator::blend_},
          {"states", &Animator::states_},
          {"transitions", &Animator::transitions_}};
}

void Animator::OnLoaded() {
  // The exchange gives the old value, so a second call does nothing.
  if (std::exchange(loaded_, true)) return;
  std::vector<Data::Entry> given;
  for (const auto& [name, member] : FileKeys()) {
    // Rebuilds the entries as they would stand in a file, leaving out those not given, so that
    // animators with equal keys can share one set.
    if (this->*member) given.push_back({Data::Parse(name, {}), this->*member});
  }
  if (given.empty()) return;
  set_ = AnimationSet::Read(Data::Map(given, given.front().value));
  pose_ = Pose(object(), *set_);
  for (const Data& action : set_->library.actions) actions_.push_back(BindEvent(action));
  for (const AnimationSet::Parameter& parameter : set_->parameters) parameters_.push_back(parameter.initial);
  // Each layer starts on the "none" state of the first. Any state would do, as long as it is not
  // null: Restart passes over layers without one.
  layers_.assign(set_->layers.size(), Layer{&set_->layers[0].states[0]});
  Restart();
}

// The name of an event is under `call` in a map, or else the text itself. One that fails to bind
// and is listed under `without` becomes an empty action instead of being left out, so the indexes
// in due_actions_ still fit.
BoundAction Animator::BindEvent(const Data& action) const {
  try {
    return BoundAction::Read(action, Reading(object(), object().scene()->root(), {}));
  } catch (const ContentError&) {
    if (set_->MayLack((action.is_map() ? action.Require("call") : action).text())) return {};
    throw;
  }
}

void Animator::OnEnabled() { Roster<Animator>::Join(*this); }

void Animator::OnDisabled() {
  Roster<Animator>::Leave(*this);
  // Switching off the component alone keeps the state and the parameters; they are reset when the
  // object itself is no longer active.
  if (object().active_in_scene()) return;
  pose_.ReleaseRoot(root_motion_);
  Restart();
}

void Animator::Restart() {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    // Floats keep their values over a restart; bools, triggers and ints go back to their first
    // ones.
    if (set_->parameters[i].kind != Kind::Float) parameters_[i] = set_->parameters[i].initial;
  }
  for (size_t i = 0; i < set_->layers.size(); ++i) {
    const AnimationSet::Layer& rules = set_->layers[i];
    // A layer without a state plays a clip directly and is left as it is. The others start without
    // a blend.
    if (layers_[i].state) Enter(layers_[i], rules.states[rules.initial], 0);
  }
}

// Looks through the layers in order and acts on the first that has such a state. A state still
// running is not started again, but a finished one is. On an inactive object a known name does
// nothing, without an error.
void Animator::Play(const std::string& name) {
  for (size_t i = 0; i < set_->layers.size(); ++i) {
    const int index = IndexOfName(set_->layers[i].states, name);
    if (index == kNotFound) continue;
    const AnimationSet::State& state = set_->layers[i].states[index];
    const bool runs = layers_[i].state == &state && !layers_[i].playback.finished();
    if (!runs && object().active_in_scene()) Enter(layers_[i], state, state.blend);
    return;
  }
  Log::Error("The animator of \"{}\" has no state \"{}\"", object().path(), name);
}

// Entering a state drops the clips that were queued. A state without a clip gets an empty
// playback.
void Animator::Enter(Layer& layer, const AnimationSet::State& state, float blend) {
  layer.state = &state;
  layer.queue.clear();
  Switch(layer, Playback(state.clip, state.clip && state.clip->loop, state.speed), blend);
}

void Animator::Switch(Layer& layer, const Playback& playback, float blend) {
  // Both the clip that is left and the one that comes go to the pose, as either may move parts
  // that the other does not. This must happen before layer.playback is overwritten.
  for (const Clip* clip : {layer.playback.clip(), playback.clip()}) {
    if (clip) pose_.Blend(*clip, blend, root_motion_);
  }
  layer.playback = playback;
  layer.blend_left = blend;
}

void Animator::AdvanceAll() {
  Roster<Animator>::ForEach([](Animator& each) { Lifecycle::Guard(each, "Advance", [&] { each.Advance(); }); });
}

void Animator::Advance() {
  // A negative speed_ counts as 0, so it halts the animator; playing backwards is up to the
  // playback of a single state.
  const float seconds = (unscaled_time_ ? Time::real_delta() : Time::delta()) * std::max(speed_, 0.f);
  due_actions_.clear();
  for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, seconds);
  // A second loop, so that every layer has moved on before any is mixed. Layers beyond those of
  // the set count as not additive.
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Playback& playback = layers_[i].playback;
    const bool additive = i < set_->layers.size() && set_->layers[i].additive;
    if (playback.clip()) pose_.Mix(*playback.clip(), playback.time(), additive);
  }
  pose_.Show(seconds);
  // Last, so that an event finds the pose of its moment, and may do to the animator what it likes.
  for (const int action : due_actions_) actions_[action]();
}

void Animator::AdvanceLayer(size_t index, float seconds) {
  Layer& layer = layers_[index];
  const auto run = [&](float by) {
    // Not on entering the state: the parameter may be set later in that frame.
    if (const AnimationSet::State* state = layer.state; state && !layer.playback.begun()) {
      const int parameter = state->offset_parameter;
      layer.playback.SkipAhead(parameter == kNotFound ? state->offset : parameters_[parameter]);
    }
    return layer.playback.Advance(by, due_actions_);
  };

  // The number of times that the clip went past its end in this step.
  const int rounds = run(seconds);
  // A looping clip starts over at its first position, so the root is carried on by each round: 2
  // rounds count as 2 forwards and as -2 backwards. A finished clip does not start over and
  // carries nothing.
  if (root_motion_ && rounds > 0 && !layer.playback.finished()) {
    pose_.CarryRoot(*layer.playback.clip(), layer.playback.backwards() ? -rounds : rounds);
  }
  // True in the frame in which a loop comes round, and in each frame once a clip has finished.
  const bool at_end = rounds > 0 || layer.playback.finished();
  if (layer.state) {
    TakeTransition(layer, set_->layers[index], at_end);
  } else if (at_end && !layer.queue.empty()) {
    Switch(layer, layer.queue.front(), layer.queue_blend);
    layer.queue.erase(layer.queue.begin());
  }
  // A playback switched in just now has not begun. Advancing it by 0 applies its offset, so the
  // mix of this frame finds it in the right place.
  if (!layer.playback.begun()) run(0);
  // Stops at 0, also when the frame is longer than what is left of the blend.
  layer.blend_left = std::max(layer.blend_left - seconds - kFrameSlack, 0.f);
}

void Animator::TakeTransition(Layer& layer, const AnimationSet::Layer& rules, bool at_end) {
  for (const AnimationSet::Transition& transition : layer.state->transitions) {
    if (transition.at_end && !at_end) continue;
    // All conditions are checked before a trigger is cleared, so a transition that is not taken
    // leaves its triggers set.
    if (!std::ranges::all_of(transition.conditions, [this](const auto& each) { return Holds(each); })) continue;
    for (const AnimationSet::Condition& condition : transition.conditions) {
      // Parameters are shared by the layers, so a trigger used up here is gone for the layers that
      // come after this one in the same frame.
      if (set_->parameters[condition.parameter].kind == Kind::Trigger) parameters_[condition.parameter] = 0;
    }
    // Enter changes layer.state, whose transitions this loop walks, so it must end here. It also
    // keeps a layer to one transition a frame.
    return Enter(layer, rules.states[transition.to], transition.blend);
  }
}

// Above and Below leave out the limit itself: 2 is not above 2. Equal compares exactly, which
// suits bools and triggers stored as 0 and 1.
bool Animator::Holds(const AnimationSet::Condition& condition) const {
  using Test = AnimationSet::Condition::Test;
  const float value = parameters_[condition.parameter];
  if (condition.test == Test::Equal) return value == condition.value;
  return condition.test == Test::Above ? value > condition.value : value < condition.value;
}

// Logs an unknown name and returns kNotFound, which callers must check before they use it as an
// index. Set then changes nothing and GetFloat gives 0.
int Animator::ParameterIndex(std::string_view name) const {
  const int index = IndexOfName(set_->parameters, name);
  if (index == kNotFound) Log::Error("The animator of \"{}\" has no parameter \"{}\"", object().path(), name);
  return index;
}

void Animator::Set(std::string_view name, float value) {
  if (const int index = ParameterIndex(name); index != kNotFound) parameters_[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterIndex(name);
  return index == kNotFound ? 0 : parameters_[index];
}

// An index out of range throws. A layer without a state gives the name of its clip, or "none" when
// it has no clip either.
const std::string& Animator::state(int index) const {
  const Layer& layer = layers_.at(index);
  if (layer.state) return layer.state->name;
  return layer.playback.clip() ? layer.playback.clip()->name : set_->layers[0].states[0].name;
}

bool Animator::HasState(std::string_view name) const { return std::ranges::count(state_names(), name) > 0; }
// Looks the name up directly, as ParameterIndex would log an error for a mere question.
bool Animator::HasParameter(std::string_view name) const { return IndexOfName(set_->parameters, name) != kNotFound; }

std::vector<std::string> Animator::state_names() const {
  std::vector<std::string> names;
  for (const AnimationSet::Layer& layer : set_->layers) {
    // Starts at 1 to leave out "none", so HasState denies that name although Play accepts it. A
    // name used in two layers is listed twice.
    for (size_t i = 1; i < layer.states.size(); ++i) names.push_back(layer.states[i].name);
  }
  return names;
}

std::vector<std::string> Animator::parameter_names() const {
  std::vector<std::string> names;
  for (const AnimationSet::Parameter& parameter : set_->parameters) names.push_back(parameter.name);
  return names;
}

}  // namespace engine
