/*
 * Turns a share of time into a share of change by working out just the In curve of each family.
 * The Out form is that curve turned around in time and value, and InOut joins a half-size copy of
 * each.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int kFamilySize = 3;
constexpr float kBackOvershoot = 1.70158f;  // Goes a tenth too far.
constexpr float kElasticPeriod = 0.3f;

// A drop and three rebounds, each half as long and a quarter as high as the one before.
float Bounces(float t) {
  constexpr float kDrops = 2.75f;
  const float u = t * kDrops;
  const auto arc = [u](float middle, float height) { return (u - middle) * (u - middle) + 1 - height; };
  // Neighbouring arcs meet at 1: at u = 1 the first gives 1, and the second gives 0.25 + 0.75.
  if (u < 1) return arc(0, 1);
  if (u < 2) return arc(1.5f, 1 / 4.f);
  return u < 2.5f ? arc(2.25f, 1 / 16.f) : arc(2.625f, 1 / 64.f);
}

float EasedIn(Ease family, float t) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    default:
      return 1 - Bounces(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // The curves need not hit the ends themselves: the elastic one gives about -0.0005 at 0.
  if (t <= 0 || t >= 1) return Clamp01(t);
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  // OutCubic is 7, so its variant is 1 and its family 6, InCubic; at 0.5 it gives 1 - 0.125 =
  // 0.875.
  const int variant = static_cast<int>(ease) % kFamilySize;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EasedIn(family, t);
  if (variant == 1) return 1 - EasedIn(family, 1 - t);
  return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
