/*
 * Runs a particle effect: in each late frame Advance ages and moves the live particles, drops
 * those past their life and, while the effect plays, adds new ones from a steady rate and from
 * timed bursts. Begin resets the clock that Advance moves on, and may run it ahead to fill the
 * air. Particles are held in the world or, when local, in the object's own space. Emit and Draw
 * must choose alike, or the object's placement would count twice or not at all.
 */
#include "engine/graphics/particles.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

// The value at `t` of keys that are spread evenly from 0 to 1.
template <class T>
T Along(const std::vector<T>& keys, float t) {
  // Three keys at t = 0.75 give position 1.5, halfway between the second and the third. At t = 1
  // the next key is held to the last. An empty list has no last key, so OnLoaded refuses one.
  const float position = Clamp01(t) * (keys.size() - 1);
  const size_t before = static_cast<size_t>(position);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - before);
}

template <class Visit>
void ForEachBelow(SceneObject& top, Visit visit) {
  top.ForEach(Among::All, [&](SceneObject& object) {
    if (const Ref<Particles> particles = object.Get<Particles>()) visit(*particles);
  });
}

}  // namespace

void Particles::Burst::Describe(Schema<Burst>& schema) {
  schema.Field("time", &Burst::time);
  schema.Field("count", &Burst::count).Required();
}

void Particles::Describe(Schema<Particles>& schema) {
  schema.Inherit<Visual>();
  schema.Field("sprites", &Particles::sprites_).Required();
  schema.Field("autoplay", &Particles::autoplay_);
  schema.Field("loop", &Particles::loop_);
  schema.Field("prewarm", &Particles::prewarm_);
  schema.Field("local", &Particles::local_);
  schema.Field("destroyWhenDone", &Particles::destroy_when_done_);
  schema.Field("duration", &Particles::duration_);
  schema.Field("rate", &Particles::rate_);
  schema.Field("bursts", &Particles::bursts_);
  schema.Field("area", &Particles::area_);
  schema.Field("direction", &Particles::direction_);
  schema.Field("spread", &Particles::spread_);
  schema.Field("life", &Particles::life_range_);
  schema.Field("speed", &Particles::speed_range_);
  schema.Field("size", &Particles::size_range_);
  schema.Field("angle", &Particles::angle_range_);
  schema.Field("spin", &Particles::spin_range_);
  schema.Field("faceMotion", &Particles::face_motion_);
  schema.Field("gravity", &Particles::gravity_);
  schema.Field("drag", &Particles::drag_);
  schema.Field("colors", &Particles::colors_);
  schema.Field("colorOverLife", &Particles::color_over_life_);
  schema.Field("sizeOverLife", &Particles::size_over_life_);
  schema.Field("alphaOverLife", &Particles::alpha_over_life_);
  schema.Copied(&Particles::emitting_);
  schema.Action("Play", &Particles::Play);
  schema.Action("Stop", &Particles::Stop);
}

void Particles::Play() {
  ForEachBelow(object(), [](Particles& each) { each.Begin(); });
}

void Particles::Stop() {
  ForEachBelow(object(), [](Particles& each) { each.playing_ = false; });
}

void Particles::Clear() {
  ForEachBelow(object(), [](Particles& each) { each.particles_.clear(); });
}

void Particles::OnLoaded() {
  if (sprites_.empty() || colors_.empty() || color_over_life_.empty() || size_over_life_.empty() ||
      alpha_over_life_.empty()) {
    throw std::invalid_argument("a list of sprites, colours or sizes is empty");
  }
  // Advance takes the remainder by the duration, and Draw divides by a particle's life.
  if (duration_ <= 0 || life_range_.x <= 0) throw std::invalid_argument("duration and life must be above 0");
}

void Particles::OnEnabled() {
  Visual::OnEnabled();
  if (autoplay_) Begin();
}

void Particles::OnDisabled() {
  Visual::OnDisabled();
  playing_ = false;
  particles_.clear();
}

void Particles::OnLateFrame() {
  // An effect that is not alive stops here, so destroy_when_done_ does not remove one that has yet
  // to play.
  if (!alive()) return;
  Advance(Time::delta());
  if (destroy_when_done_ && !alive()) Destroy(object());
}

void Particles::Draw(DrawList& list, const Affine& world_to_screen) {
  const Affine to_screen = local_ ? world_to_screen * Affine::Of(object().placement()) : world_to_screen;
  const float largest = std::max(size_range_.x, size_range_.y) * std::ranges::max(size_over_life_);
  // Sprite by sprite and all from the largest size, so that each sprite is one batch.
  for (int sprite = 0; sprite < std::ssize(sprites_); ++sprite) {
    for (const Particle& particle : particles_) {
      if (particle.sprite != sprite) continue;
      const float t = particle.age / particle.life;
      const float heading = face_motion_ ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
      const Affine placed = Affine::Move(particle.at) * Affine::Turn(particle.angle + heading) *
                            Affine::Scale(Vec2(particle.scale * particle.size * Along(size_over_life_, t)));
      const Color color = particle.color * Along(color_over_life_, t) * kWhite.WithAlpha(Along(alpha_over_life_, t));
      list.DrawSprite(to_screen * placed, sprites_[sprite], color, to_screen.stretch() * particle.scale * largest);
    }
  }
}

void Particles::Begin() {
  if (playing_ || !running()) return;
  playing_ = true;
  time_ = owed_ = 0;
  dice_ = Dice();
  // Runs through the longest life, so that the air is as full as after playing for a while: a life
  // of up to 2 seconds takes about 40 steps. playing_ is already set, since Advance adds nothing
  // without it.
  for (float warmed = 0; prewarm_ && warmed < life_range_.y; warmed += kPrewarmStep) Advance(kPrewarmStep);
}

void Particles::Advance(float seconds) {
  // As an exponential of the time, the slowing is the same over one long step as over two halves.
  const float slowing = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + gravity_ * particle.scale * seconds;
    particle.at += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Done before Emit, so that the dead make room under kMaxParticles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing_) return;

  // A rate of 30 with steps of 1/60 second owes 0.5 each time, so one comes every second step.
  // Only the fraction is carried on; whole ones that Emit did not place are dropped.
  owed_ += rate_ * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  EmitBursts(time_, time_ + seconds);
  time_ += seconds;
  if (time_ < duration_) return;
  playing_ = loop_;
  time_ = std::fmod(time_, duration_);
  // The step has run past the end, so the start of the next round is covered here: with a duration
  // of 1, a step from 0.98 to 1.03 leaves 0.03, and bursts from 0 up to 0.03 come now.
  if (loop_) EmitBursts(0, time_);
}

void Particles::EmitBursts(float from, float to) {
  for (const Burst& burst : bursts_) {
    // The end is left out, since the next step begins there and would throw the same burst again.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void Particles::Emit(int count) {
  const Affine placed = local_ ? Affine() : Affine::Of(object().placement());
  for (int i = 0; emitting_ && i < count && this->count() < kMaxParticles; ++i) {
    const Vec2 start = area_ * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    // Half the spread lies on either side: direction 90 and spread 40 give 70 to 110 degrees. The
    // velocity takes only the axes of the placement, so the object's position does not enter.
    const Vec2 heading = Affine::Turn(direction_ + spread_ * Roll({-0.5f, 0.5f})).x;
    particles_.push_back({.at = placed(start),
                          .velocity = (placed.x * heading.x + placed.y * heading.y) * Roll(speed_range_),
                          .age = 0,
                          .life = Roll(life_range_),
                          .scale = placed.stretch().y,
                          .size = Roll(size_range_),
                          .angle = Roll(angle_range_),
                          .spin = Roll(spin_range_),
                          .sprite = dice_.Int(0, static_cast<int>(sprites_.size())),
                          .color = colors_[dice_.Int(0, static_cast<int>(colors_.size()))]});
  }
}

}  // namespace engine
