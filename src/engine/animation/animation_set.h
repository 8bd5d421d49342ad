#pragma once

#include <memory>

#include "engine/animation/clip.h"

namespace engine {

// All that an animation file says, with its includes merged: clips, parameters and layers of states.
struct AnimationSet {
  static constexpr int kNotFound = -1;

  struct Parameter {
    enum class Kind { Bool, Trigger, Int, Float };

    std::string name;
    Kind kind;
    float initial;
  };

  struct Condition {
    enum class Test { Equal, Above, Below };

    int parameter;
    Test test;
    float value;
  };

  struct Transition {
    int to;
    std::vector<Condition> conditions;
    bool at_end;
    float blend;
  };

  struct State {
    std::string name;
    const Clip* clip = nullptr;
    float speed = 1, blend = 0, offset = 0;
    int offset_parameter = kNotFound;
    std::vector<Transition> transitions;  // In the order asked.
  };

  struct Layer {
    std::vector<State> states{{"none"}};
    int initial = 0;
    bool additive = false;
  };

  // Throws a ContentError.
  static std::shared_ptr<const AnimationSet> Read(const Data& keys);
  // True of the parts, sprites and events under `without`.
  bool MayLack(std::string_view name) const;

  ClipLibrary library;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers{1};
  std::vector<std::string> without;
};

// The position of the state or parameter of that name.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return static_cast<int>(i);
  }
  return AnimationSet::kNotFound;
}

}  // namespace engine
