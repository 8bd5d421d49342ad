/*
 * Turns the animation keys of an object into a shared AnimationSet. Read first looks among the
 * sets it has already read; otherwise SetReader::Merge gathers clips, parameters and layers
 * through all includes, and Finish has a LayerReader build each layer. Names of states, clips and
 * parameters are resolved only once everything is merged, so a file may use what another one
 * brings. The clip library and the parameters must be complete by then, because the layers refer
 * to them by pointer and index.
 */
#include "engine/animation/animation_set.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/slot.h"

namespace engine {
namespace {

using Condition = AnimationSet::Condition;
using Kind = AnimationSet::Parameter::Kind;
constexpr int kNotFound = AnimationSet::kNotFound;

// A layer as its files give it.
struct LayerText {
  // Keys merged later win. SetReader merges a file's includes before its own keys, so a file
  // overrules what it includes.
  void Merge(const Data& keys) {
    if (keys["default"]) initial = keys["default"];
    if (keys["blend"]) blend = keys["blend"].number();
    if (keys["additive"]) additive = keys["additive"].boolean();
    for (const Data::Entry& state : keys["states"].entries()) {
      // A state given again replaces the old one whole, not key by key, and moves to the end.
      std::erase_if(states, [&](const Data::Entry& old) { return old.key.text() == state.key.text(); });
      states.push_back(state);
    }
    const std::span<const Data> added = keys["transitions"].items();
    // Later transitions go to the front, because the animator takes the first that holds. If an
    // included file has A and B and the including one has C, the order is C, A, B.
    transitions.insert(transitions.begin(), added.begin(), added.end());
  }

  Data initial;
  float blend = 0;
  bool additive = false;
  std::vector<Data::Entry> states;
  std::vector<Data> transitions;
};

// Builds one layer. Naming a clip makes it a state.
class LayerReader {
 public:
  // The described states come first: were a transition to name one earlier, it would become a bare
  // state for the clip of that name and hide the described one. States that are merely named are
  // added here too, not in Finish, since Plays is asked in between.
  LayerReader(const AnimationSet& set, const LayerText& text) : set_(set), text_(text) {
    layer_.additive = text.additive;
    // The front state is "none", which is there from the start and takes the layer's blend.
    layer_.states.front().blend = text.blend;
    for (const auto& [name, keys] : text.states) AddState(name, keys);
    for (const auto& [name, keys] : text.states) {
      if (keys["next"]) StateNamed(keys["next"]);
    }
    for (const Data& keys : text.transitions) {
      keys.AllowOnly({"from", "to", "when", "atEnd", "blend"});
      StateNamed(keys.Require("to"));
      for (const Data& from : OneOrMany(keys.Require("from"))) {
        // The word "any" stands for all states and is not looked up as a clip.
        if (from.text() != "any") StateNamed(from);
      }
    }
    if (text.initial) layer_.initial = StateNamed(text.initial);
  }

  // Compares the clip itself, so a state that plays it under another name counts too.
  bool Plays(const Clip& clip) const {
    return std::ranges::count(layer_.states, &clip, &AnimationSet::State::clip) > 0;
  }

  void AddClip(const Clip& clip) {
    if (IndexOfName(layer_.states, clip.name) == kNotFound) layer_.states.push_back({clip.name, &clip, 1, text_.blend});
  }

  AnimationSet::Layer Finish() {
    // Has to wait until here, as "idle" may have come in through AddClip. If there is none,
    // kNotFound is -1 and max makes it 0, the "none" state.
    if (!text_.initial) layer_.initial = std::max(IndexOfName(layer_.states, "idle"), 0);
    // Before the `next` entries, so that at the end of a clip the written transitions are tried
    // first.
    for (const Data& keys : text_.transitions) AddTransition(keys);
    for (const auto& [name, keys] : text_.states) {
      if (!keys["next"]) continue;
      const int next = StateNamed(keys["next"]);
      // `next` is a transition without conditions that waits for the end and blends as the next
      // state does.
      layer_.states[StateNamed(name)].transitions.push_back({next, {}, true, layer_.states[next].blend});
    }
    return layer_;
  }

 private:
  const Clip& ClipNamed(const Data& name) const {
    const Clip* clip = set_.library.Find(name.text());
    if (!clip) name.Fail(fmt::format("there is no clip \"{}\"", name.text()));
    return *clip;
  }

  // Gives the index of the state, adding one for the clip of that name if needed; fails when there
  // is no such clip either.
  int StateNamed(const Data& name) {
    if (IndexOfName(layer_.states, name.text()) == kNotFound) AddClip(ClipNamed(name));
    return IndexOfName(layer_.states, name.text());
  }

  int ParameterNamed(const Data& name) const {
    const int index = IndexOfName(set_.parameters, name.text());
    if (index == kNotFound) name.Fail(fmt::format("there is no parameter \"{}\"", name.text()));
    return index;
  }

  // Without a `clip` key the state's own name is the clip's, and the clip "none" means no clip. A
  // state named "none" overwrites the front one, so index 0 keeps its meaning.
  void AddState(const Data& name, const Data& keys) {
    keys.AllowOnly({"clip", "speed", "blend", "offset", "next"});
    const Data clip = keys["clip"] ? keys["clip"] : name;
    AnimationSet::State state{name.text(), clip.text() == "none" ? nullptr : &ClipNamed(clip)};
    if (keys["speed"]) state.speed = keys["speed"].number();
    state.blend = keys["blend"] ? keys["blend"].number() : text_.blend;
    if (const Data offset = keys["offset"]) {
      // Digits and points make a fixed offset, such as "0.5"; any other text names the parameter
      // that holds the offset.
      if (offset.text().find_first_not_of("0123456789.") == std::string::npos) {
        state.offset = offset.number();
      } else {
        state.offset_parameter = ParameterNamed(offset);
      }
    }
    (state.name == "none" ? layer_.states.front() : layer_.states.emplace_back()) = state;
  }

  std::vector<Condition> ConditionsOf(const Data& when) const {
    std::vector<Condition> conditions;
    for (const auto& [name, wanted] : when.entries()) {
      const int parameter = ParameterNamed(name);
      // Relies on the order of the enum: Bool and Trigger come before Int and Float. Both are
      // stored as 0 or 1.
      if (set_.parameters[parameter].kind <= Kind::Trigger) {
        conditions.push_back({parameter, Condition::Test::Equal, wanted.boolean() ? 1.f : 0.f});
      } else if (!wanted.is_map()) {
        conditions.push_back({parameter, Condition::Test::Equal, wanted.number()});
      } else {
        // Both limits may be given, and then both must hold: above 1 and below 3 lets 2 pass, but
        // neither 1 nor 3.
        wanted.AllowOnly({"above", "below"});
        if (wanted["above"]) conditions.push_back({parameter, Condition::Test::Above, wanted["above"].number()});
        if (wanted["below"]) conditions.push_back({parameter, Condition::Test::Below, wanted["below"].number()});
      }
    }
    return conditions;
  }

  void AddTransition(const Data& keys) {
    const int to = StateNamed(keys["to"]);
    const AnimationSet::Transition transition{to, ConditionsOf(keys["when"]), keys["atEnd"] && keys["atEnd"].boolean(),
                                              keys["blend"] ? keys["blend"].number() : layer_.states[to].blend};
    if (transition.conditions.empty() && !transition.at_end) keys.Fail("a transition needs \"when\" or \"atEnd\"");
    // Without a trigger to use up, a way from any state into itself would restart it every frame.
    const bool may_restart = std::ranges::any_of(transition.conditions, [this](const Condition& each) {
      return set_.parameters[each.parameter].kind == Kind::Trigger;
    });
    for (const Data& from : OneOrMany(keys["from"])) {
      // Each matching state gets its own copy. The word "any" takes in the "none" state as well.
      for (AnimationSet::State& state : layer_.states) {
        const bool as_any = from.text() == "any" && (may_restart || &state != &layer_.states[to]);
        if (as_any || from.text() == state.name) state.transitions.push_back(transition);
      }
    }
  }

  // The set and the text belong to the SetReader, which must neither move nor resize them while
  // its readers live.
  const AnimationSet& set_;
  const LayerText& text_;
  AnimationSet::Layer layer_;
};

// Merge runs once for the object's keys and once more for each file they lead to; Finish then
// builds the set from what has piled up.
class SetReader {
 public:
  void Merge(const Data& keys) {
    keys.AllowOnly({"file", "include", "without", "clips", "parameters", "layers", "default", "blend", "additive",
                    "states", "transitions"});
    // Includes go first, so that the keys of this file are laid over theirs.
    if (keys["file"]) Include(keys["file"]);
    for (const Data& file : OneOrMany(keys["include"])) Include(file);
    for (const Data& name : OneOrMany(keys["without"])) set_->without.push_back(name.text());
    for (const Data::Entry& clip : keys["clips"].entries()) clips_.push_back(clip);
    for (const auto& [name, initial] : keys["parameters"].entries()) AddParameter(name.text(), initial);

    const std::span<const Data> layers = keys["layers"].items();
    // Grows to the longer list and never shrinks, so a file with fewer layers leaves the further
    // ones as they were.
    layers_.resize(std::max(layers_.size(), layers.size()));
    for (size_t i = 0; i < layers.size(); ++i) {
      layers[i].AllowOnly({"default", "blend", "additive", "states", "transitions"});
      layers_[i].Merge(layers[i]);
    }
    // Keys outside `layers` belong to the first layer and overrule its entry there. One layer
    // exists from the start, so front is valid even without `layers`.
    layers_.front().Merge(keys);
  }

  std::shared_ptr<const AnimationSet> Finish() {
    // Comes before the readers, which keep pointers to the clips of this library.
    set_->library = ClipLibrary::Read(clips_);
    std::vector<LayerReader> readers;
    for (const LayerText& text : layers_) readers.emplace_back(*set_, text);
    for (const Clip& clip : set_->library.clips) {
      const auto plays = [&](const LayerReader& reader) { return reader.Plays(clip); };
      // A clip that no further layer plays becomes a state of the first. If the second layer plays
      // "blink", the first gets no state for it on its own.
      if (std::none_of(readers.begin() + 1, readers.end(), plays)) readers.front().AddClip(clip);
    }
    // A new set starts with one default layer, which would otherwise stay in front of those read.
    set_->layers.clear();
    for (LayerReader& reader : readers) set_->layers.push_back(reader.Finish());
    return set_;
  }

 private:
  // A file counts once, where it is first named.
  void Include(const Data& name) {
    const std::string file = name.path(".yaml");
    if (std::ranges::count(included_, file) > 0) return;
    // Noted before the file is merged, so files that include each other come to an end.
    included_.push_back(file);
    Merge(Data::Load(file));
  }

  void AddParameter(const std::string& name, const Data& initial) {
    // A later value replaces an earlier one. Indexes are not in use yet, so the parameter may move
    // to the end.
    std::erase_if(set_->parameters, [&](const AnimationSet::Parameter& old) { return old.name == name; });
    const std::string& text = initial.text();
    if (text == "trigger") {
      set_->parameters.push_back({name, Kind::Trigger, 0});
    } else if (text == "true" || text == "false") {
      set_->parameters.push_back({name, Kind::Bool, initial.boolean() ? 1.f : 0.f});
    } else {
      // The decimal point decides: 1 is an Int and 1.0 a Float. It matters beyond comparing, as
      // Animator::Restart resets an Int but leaves a Float alone.
      set_->parameters.push_back(
          {name, text.find('.') == std::string::npos ? Kind::Int : Kind::Float, initial.number()});
    }
  }

  std::shared_ptr<AnimationSet> set_ = std::make_shared<AnimationSet>();
  std::vector<std::string> included_;
  std::vector<Data::Entry> clips_;
  std::vector<LayerText> layers_{1};
};

// A set that has been read, and the keys that it was read from: their names, and their values as the very pieces of
// their files. The members of a family share one rig, so all but the first find theirs here.
struct ReadSet {
  std::vector<std::pair<std::string, Data>> keys;
  std::shared_ptr<const AnimationSet> set;
};

Slot<std::vector<ReadSet>> read_sets;

std::vector<std::pair<std::string, Data>> KeysOf(const Data& keys) {
  std::vector<std::pair<std::string, Data>> named;
  for (const auto& [key, value] : keys.entries()) named.emplace_back(key.text(), value);
  return named;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Read(const Data& keys) {
  std::vector<std::pair<std::string, Data>> named = KeysOf(keys);
  for (const ReadSet& known : *read_sets) {
    // The keys must match in name, order and value; the same keys in another order are read anew.
    if (known.keys == named) return known.set;
  }
  SetReader reader;
  reader.Merge(keys);
  // The entry is complete before it is added, so a set that fails to read leaves nothing in the
  // list.
  return read_sets->emplace_back(ReadSet{std::move(named), reader.Finish()}).set;
}

// Animator::BindEvent asks this when an event cannot be bound.
bool AnimationSet::MayLack(std::string_view name) const { return std::ranges::count(without, name) > 0; }

}  // namespace engine
