#pragma once

#include "framework/core/agent_object.h"

namespace Zuv {

// Hosts for step sequences that belong to no component: one that lasts across scenes, and one that ends with the scene.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  class ForThisScene : public Component {};

  static StepsHandle Start(Steps routine, bool bindOnScene = false);
  static StepsHandle Start(Wait instruction, Action callback, bool bindOnScene = false, bool repeating = false);
  static StepsHandle StartOnScene(Steps routine) { return Start(std::move(routine), true); }
  static void Stop(const StepsHandle& handle) { handle.Stop(); }
  static void StopAllOnScene();

  // Waits and then calls, once or without end. A failing callback is logged and keeps its schedule.
  static Steps InstructionCallback(Wait instruction, Action callback, bool repeating);
};

// Calls after a delay, or at a rate. An `undestroyable` one outlasts the scene.
class DelayedCallHandler {
 public:
  static StepsHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
  // A time shorter than a frame goes to the next frame's queue, and gives no handle.
  static StepsHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
  static StepsHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                     bool undestroyable = false);
};

}  // namespace Zuv
