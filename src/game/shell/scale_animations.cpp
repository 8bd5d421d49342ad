/*
 * Two components that each start one scale tween on their own object when their action is called.
 */
#include "game/shell/scale_animations.h"

#include "engine/animation/tweens.h"

namespace {

constexpr float kBreathScale = 0.7f, kBreathSeconds = 0.8f;
constexpr float kGrowSeconds = 1;

}  // namespace

void ButtonAnimation::ButtonScale() {
  Log::Info("ButtonScale");
  // Shrinks to 0.7 in 0.8 seconds and back in another 0.8, without end.
  tween::Scale(object(), Vec3(kBreathScale), kBreathSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void PanelAnimation::PanelScale() {
  Log::Info("ButtonScale");
  // Starts from whatever scale the panel has.
  tween::Scale(object(), Vec3(1), kGrowSeconds).SetEase(Ease::Linear);
}
