#pragma once

#include "engine/prelude.h"

namespace Zuv {

// Moves a number or a vector to a target at a steady speed, one step a frame.
//   Start(DoSmoothInstruction(0.f, 1.f, 0.5f, {this, &Lamp::set_glow}).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
 public:
  DoSmoothInstruction(float current, float target, float duration, Delegate<float> onChange);
  DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Delegate<Vec3> onChange);

  // Callbacks add up.
  DoSmoothInstruction& OnComplete(Action callback);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // How many runs in all; a negative number never ends. A yoyo goes back the way it came.
  DoSmoothInstruction& SetLoop(int runs = -1, bool yoyo = false);
  // Runs from the target to the current value instead.
  DoSmoothInstruction& From();

  // The steps work on a copy.
  Steps Run() const { return Run(*this); }

 private:
  static Steps Run(DoSmoothInstruction self);
  // False once it has completed.
  bool Step();

  Vec3 startValue, current, target;
  float multiplier;  // Units a second; 0 arrives at once.
  bool unscaledTime = false;
  int loopCount = 0;  // Runs still to come after this one.
  bool likeYoyo = false;
  std::vector<Action> complete;
  Delegate<float> changeFloat;
  Delegate<Vec3> changeVector;
};

}  // namespace Zuv
