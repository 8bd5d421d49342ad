/*
 * Models a body of water as a moving level: SunkShare and Splash both take their height from
 * LevelAt, so floating and splashes follow the same swell. While enabled, a Water stands in the
 * roster.
 */
#include "engine/physics/water.h"

#include "engine/core/clock.h"
#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kSwellSeconds = 3, kSwellLength = 9;
constexpr float kSlowestSplash = 4;

}  // namespace

void Water::Describe(Schema<Water>& schema) {
  schema.Field("surface", &Water::surface_);
  schema.Field("lower", &Water::lower_);
  schema.Field("splash", &Water::splash_);
  schema.Field("width", &Water::width_);
  schema.Field("density", &Water::density_);
  schema.Field("drag", &Water::drag_);
  schema.Field("swell", &Water::swell_);
}

float Water::LevelAt(float x) const {
  // The wave repeats every 3 seconds and every 9 units. At x 0 and time 0.75 this is a quarter
  // turn, the crest, which lies `swell_` above the object.
  const double turns = Time::now() / kSwellSeconds + x / kSwellLength;
  return object().position().y + swell_ * static_cast<float>(std::sin(2 * kPi * turns));
}

float Water::SunkShare(const Rect& box) const {
  const float x = box.center().x;
  if (std::abs(x - object().position().x) > width_ / 2) return 0;
  // Measured at the middle of the box: with the level at 1, a box of height 2 whose lower edge is
  // at 0.5 is sunk by 0.25.
  return Clamp01((LevelAt(x) - box.y) / box.height);
}

void Water::Splash(float x, float falling_speed) const {
  if (splash_ && falling_speed >= kSlowestSplash) splash_->Copy(Vec3(x, LevelAt(x), 0))->set_active(true);
}

void Water::OnEnabled() { Roster<Water>::Join(*this); }

void Water::OnDisabled() { Roster<Water>::Leave(*this); }

}  // namespace engine
