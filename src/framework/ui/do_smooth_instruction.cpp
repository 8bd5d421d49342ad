/*
 * Moves a value at a steady speed and reports each step to the delegates. The setters return the
 * object, so they chain before Run, whose coroutine calls Step on its own copy once a frame until
 * it returns false. Numbers travel in the x of a vector, so both constructors share one path.
 */
#include "framework/ui/do_smooth_instruction.h"

#include "framework/core/utils.h"

namespace Zuv {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Delegate<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
  changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Delegate<Vec3> onChange)
    : startValue(current),
      current(current),
      target(target),
      multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action callback) {
  complete.push_back(std::move(callback));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int runs, bool yoyo) {
  // Three runs store 2, the runs left after the first. Zero is kept and plays once, just as 1
  // does, and a negative count is never counted down.
  loopCount = runs > 0 ? runs - 1 : runs;
  likeYoyo = yoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  return *this;
}

Steps DoSmoothInstruction::Run(DoSmoothInstruction self) {
  while (self.Step()) co_await NextFrame();
}

bool DoSmoothInstruction::Step() {
  const float seconds = unscaledTime ? Time::real_delta() : Time::delta();
  current = multiplier > 0 ? MoveTowards(current, target, seconds * multiplier) : target;
  changeFloat(current.x);
  changeVector(current);
  if (current != target) return true;

  if (loopCount == 0) {
    for (const Action& callback : complete) callback();
    return false;
  }
  if (likeYoyo) {
    // The value stays at the end it has reached, so swapping the ends sends it back: after 0 to 1
    // comes 1 to 0.
    std::swap(startValue, target);
  } else {
    current = startValue;
  }
  if (loopCount > 0) --loopCount;
  return true;
}

}  // namespace Zuv
