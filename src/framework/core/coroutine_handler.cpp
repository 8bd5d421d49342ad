#include "framework/core/coroutine_handler.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"

namespace Zuv {
namespace {

Ref<Component> scene_host;

Wait Delay(float seconds, bool realtime) { return realtime ? RealSeconds(seconds) : Seconds(seconds); }

void RequireCallback(const Action& callback) {
  if (!callback) throw std::invalid_argument("callback: cannot be null");
}

}  // namespace

StepsHandle CoroutineHandler::Start(Steps routine, bool bindOnScene) {
  if (!bindOnScene) return CheckAgent()->Component::Start(std::move(routine));
  if (!scene_host) scene_host = SceneObject::Create("CoroutineOnScene")->Add<ForThisScene>();
  return scene_host->Start(std::move(routine));
}

StepsHandle CoroutineHandler::Start(Wait instruction, Action callback, bool bindOnScene, bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
  if (scene_host) scene_host->StopAllSteps();
}

Steps CoroutineHandler::InstructionCallback(Wait instruction, Action callback, bool repeating) {
  do {
    // A condition that is already met would not wait, and a repeating call would then never let the frame end.
    if (instruction.kind == Wait::Kind::Condition) co_await NextFrame();
    co_await instruction;
    Utils::Try("CoroutineHandler", callback);
  } while (repeating && callback);
}

StepsHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

StepsHandle DelayedCallHandler::Invoke(Action callback, float time, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  if (time >= Time::delta()) return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
  NextFrameCall::Add(std::move(callback));
  return {};
}

StepsHandle DelayedCallHandler::InvokeRepeating(Action callback, float repeat_rate, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate: cannot be zero");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace Zuv
