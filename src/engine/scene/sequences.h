#pragma once

namespace engine {

class SceneObject;

// Runs the step sequences and delayed calls that components have started. For the engine's own use.
class Sequences {
 public:
  static void RunAfterFixedStep();
  // Due sequences, then due delayed calls.
  static void RunDue();
  static void RunAtEndOfFrame();

  static void StopOn(const SceneObject& object);
  // Frees those that have ended. No step may be running.
  static void Sweep();
};

}  // namespace engine
