#pragma once

#include "framework/core/agent_object.h"

namespace Zuv {

// The queue of work for the main thread's next frame. Any thread may add to it; an action made on another thread must
// hold no Ref.
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  static void Add(Action action);
  // Unless an equal action is waiting.
  static void AddOneTimeCall(Action action);
  static bool Contains(const Action& action);
  // One save, however often it is asked for.
  static void SavePrefs();

  // At start-up, so that the queue runs even if only other threads ever fill it.
  static void StaticAwake() { CheckAgent(); }

  void OnFrame() override;

 private:
  static void Queue(Action action, bool once);

  std::vector<Action> buffer_;
};

// The same queue under another name.
class MainThreadDispatcher : public NextFrameCall {
 public:
  static void Enqueue(Action action) { Add(std::move(action)); }
};

}  // namespace Zuv
