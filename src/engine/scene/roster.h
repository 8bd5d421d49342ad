#pragma once

#include <vector>

#include "engine/core/slot.h"

namespace engine {

// The running components of one class, in the order in which they joined.
// A component joins in OnEnabled and leaves in OnDisabled, which always comes before its end.
template <class T>
class Roster {
 public:
  static void Join(T& member) { state_->members.push_back(&member); }
  static void Leave(T& member) {
    for (T*& each : state_->members) {
      if (each == &member) each = nullptr;
    }
    if (state_->walks == 0) std::erase(state_->members, nullptr);
  }

  // Members may come and go meanwhile. One that joins is visited in the same walk.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    const Walk walk{*state_};
    for (size_t i = 0; i < walk.state.members.size(); ++i) {
      if (T* member = walk.state.members[i]) visit(*member);
    }
  }

 private:
  struct State {
    std::vector<T*> members;
    int walks = 0;
  };

  struct Walk {
    explicit Walk(State& walked) : state(walked) { ++state.walks; }
    ~Walk() {
      if (--state.walks == 0) std::erase(state.members, nullptr);
    }
    State& state;
  };

  static inline Slot<State> state_;
};

}  // namespace engine
