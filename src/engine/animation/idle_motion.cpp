/*
 * Each frame moves a phase on, takes its sine as the swing, and applies to the transform just the
 * difference from the swing of the frame before. Spin and drift are added by elapsed time instead.
 * OnLoaded turns down settings that the arithmetic in OnFrame and Move could not take.
 */
#include "engine/animation/idle_motion.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Rounds of phase for each unit of place: odd enough that props in a row do not fall into step.
const Vec2 kPhaseByPlace{0.377f, 0.613f};

}  // namespace

IdleMotion::Bob IdleMotion::Bob::Read(const Data& data, const Reading&) {
  return {data.is_text() ? Vec2(0, data.number()) : ReadAs<Vec2>(data)};
}

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
  schema.Field("sway", &IdleMotion::sway_);
  schema.Field("bob", &IdleMotion::bob_);
  schema.Field("pulse", &IdleMotion::pulse_);
  schema.Field("period", &IdleMotion::period_);
  schema.Field("phase", &IdleMotion::phase_);
  schema.Field("spin", &IdleMotion::spin_);
  schema.Field("drift", &IdleMotion::drift_);
  schema.Field("between", &IdleMotion::between_);
  schema.Copied(&IdleMotion::swing_);
}

void IdleMotion::OnLoaded() {
  if (period_ <= 0) throw std::invalid_argument("the period must be above 0");
  if (std::abs(pulse_) >= 1) throw std::invalid_argument("the pulse must be below 1");
  if (between_ && between_->x >= between_->y) throw std::invalid_argument("\"between\" goes from left to right");
}

void IdleMotion::OnFrame() {
  SceneObject& prop = object();
  // Without a set phase, the first frame derives one from the place: a prop at (1, 0) starts 0.377
  // of a round in. From then on the stored phase is used, so moving the prop does not shift it.
  const float phase = phase_.value_or(glm::dot(prop.xy(), kPhaseByPlace)) + Time::delta() / period_;
  phase_ = phase - std::floor(phase);
  const float before = std::exchange(swing_, std::sin(2 * kPi * *phase_));

  Move(bob_.reach * (swing_ - before) + Vec2(drift_ * Time::delta(), 0));
  if (const float turn = sway_ * (swing_ - before) + spin_ * Time::delta(); turn != 0) {
    prop.set_local_rotation(glm::normalize(prop.local_rotation() * FromAngles({0, 0, turn})));
  }
  // Scale is changed by a ratio, which undoes itself: with a pulse of 0.1, going from swing 0 to 1
  // multiplies by 1.1, and going back divides by 1.1. A pulse below 1 in size keeps the divisor
  // above 0.
  if (pulse_ != 0) prop.set_local_scale(prop.local_scale() * ((1 + pulse_ * swing_) / (1 + pulse_ * before)));
}

void IdleMotion::Move(Vec2 step) {
  Vec3 place = object().local_position() + Vec3(step, 0);
  // Wrapping keeps the overshoot: between 0 and 10, a place of 10.2 becomes 0.2.
  if (between_ && drift_ > 0 && place.x > between_->y) place.x -= between_->y - between_->x;
  if (between_ && drift_ < 0 && place.x < between_->x) place.x += between_->y - between_->x;
  object().set_local_position(place);
}

}  // namespace engine
