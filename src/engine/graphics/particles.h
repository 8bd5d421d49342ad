#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace engine {

// Throws out small sprites: sparks, smoke, spray, rain. A Vec2 named as a range is drawn from for each particle.
// Lengths and speeds grow with the object's scale. See docs/graphics.md for the fields.
class Particles : public Visual {
 public:
  static void Describe(Schema<Particles>& schema);

  // These three also reach the particles below the object. Playing what already plays changes nothing.
  void Play();
  // No more come; those in the air live on.
  void Stop();
  void Clear();

  bool playing() const { return playing_; }
  // It plays, or some are still in the air.
  bool alive() const { return playing_ || !particles_.empty(); }
  int count() const { return static_cast<int>(particles_.size()); }
  // While this is off it goes on playing, but none come.
  void set_emitting(bool emitting) { emitting_ = emitting; }

  void OnLoaded() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void Draw(DrawList& list, const Affine& world_to_screen) override;

 private:
  struct Burst {
    static void Describe(Schema<Burst>& schema);

    float time = 0;
    int count = 0;
  };

  struct Particle {
    Vec2 at, velocity;
    float age, life, scale, size, angle, spin;
    int sprite;
    Color color;
  };

  void Begin();
  void Advance(float seconds);
  void Emit(int count);
  void EmitBursts(float from, float to);
  float Roll(Vec2 range) { return dice_.Float(range.x, range.y); }

  std::vector<Sprite> sprites_;
  bool autoplay_ = true, loop_ = true, prewarm_ = false, emitting_ = true, local_ = false, destroy_when_done_ = false;
  float duration_ = 1, rate_ = 0;
  std::vector<Burst> bursts_;
  Vec2 area_;
  float direction_ = 90, spread_ = 360;
  Vec2 life_range_{1}, speed_range_{1}, size_range_{1}, angle_range_, spin_range_;
  bool face_motion_ = false;
  Vec2 gravity_;
  float drag_ = 0;
  std::vector<Color> colors_{kWhite}, color_over_life_{kWhite};
  std::vector<float> size_over_life_{1}, alpha_over_life_{1};

  Dice dice_{0};
  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0, owed_ = 0;
};

}  // namespace engine
