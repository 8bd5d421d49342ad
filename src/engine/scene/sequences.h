#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class SceneObject;

// Runs the step sequences and delayed calls that components have started. For the engine's own use.
class Sequences {
 public:
  static void RunAfterFixedStep();
  // Due sequences, then due delayed calls.
  static void RunDue();
  static void RunAtEndOfFrame();

  static void StopOn(const SceneObject& object);

  // A step sequence that has not ended, or a delayed call that is still to come.
  struct Pending {
    Ref<Component> host;
    // As it was started; empty when it has none.
    std::string name;
    bool delayed_call = false;
  };
  // All of them, sequences first, for tests and tools.
  static std::vector<Pending> All();
  // Frees those that have ended. No step may be running.
  static void Sweep();
};

}  // namespace engine
