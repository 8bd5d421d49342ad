#pragma once

namespace engine {

// Frame times add up to a hair under the seconds that they stand for, so a moment counts as reached this much early.
inline constexpr float kFrameSlack = 2e-5f;

// How a change gathers and loses speed. The families keep the order In, Out, InOut.
enum class Ease {
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Linear,
  Step,
};

// How far the change has come after the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
