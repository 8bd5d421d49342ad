#pragma once

#include <vector>

#include "engine/graphics/affine.h"
#include "engine/scene/component.h"

namespace engine {

// An orthographic view of the world, centred on its object, that fills the screen.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The one that is shown: of the running cameras the first with the tag "MainCamera", or else the first. May be empty.
  static Ref<Camera> main();
  static std::vector<Ref<Camera>> all();

  // Half the height of the view, in world units.
  float size() const { return size_; }
  void set_size(float size) { size_ = size; }
  Color background() const { return background_; }
  void set_background(Color color) { background_ = color; }
  float aspect() const;
  // The upright box around what it sees.
  Rect view() const;

  // Screen positions are pixels from the bottom left.
  Affine world_to_screen() const { return screen_to_world().Inverse(); }
  Affine screen_to_world() const;
  Vec2 WorldToScreen(Vec2 world) const { return world_to_screen()(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return screen_to_world()(screen); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  float size_ = 5.4f;
  Color background_ = kBlack;
};

}  // namespace engine
