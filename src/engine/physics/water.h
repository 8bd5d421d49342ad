#pragma once

#include <limits>

#include "engine/graphics/sprite_view.h"

namespace engine {

// A sea whose surface lies at its object's height. It slows the bodies in it and floats those less dense than itself.
class Water final : public Component {
 public:
  static void Describe(Schema<Water>& schema);

  // What is drawn over the swimmers, and what is drawn behind them. Either may be empty.
  const Ref<SpriteView>& surface() const { return surface_; }
  const Ref<SpriteView>& lower() const { return lower_; }

  float density() const { return density_; }
  float drag() const { return drag_; }
  // The height of the surface there, with the swell.
  float LevelAt(float x) const;
  // How much of a box is under water, from 0 to 1.
  float SunkShare(const Rect& box) const;
  // Shows a splash there, if the fall was fast enough for one.
  void Splash(float x, float falling_speed) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<SpriteView> surface_, lower_;
  Ref<SceneObject> splash_;
  float width_ = std::numeric_limits<float>::infinity();
  float density_ = 2, drag_ = 5, swell_ = 0.08f;
};

}  // namespace engine
