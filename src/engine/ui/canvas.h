#pragma once

#include <span>

#include "engine/graphics/visual.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The top of a tree of UI. It fits itself to the screen, and draws all below it at one place in the sorting order.
class Canvas final : public Visual {
 public:
  enum class Space {
    Overlay,  // Above all that the camera sees. World positions inside it are screen pixels.
    Camera,   // Fills the camera's view, and sorts with the sprites.
    World,    // Stays where its object is, with the size of its own UiRect.
  };

  static void Describe(Schema<Canvas>& schema);

  Space space() const { return space_; }
  void set_space(Space space);
  // The canvas is scaled so that a rectangle of this size just fits the screen, and extends beyond it to the edges.
  void set_reference_size(Vec2 size);

  Affine WorldToScreen() const;
  // For any object below a canvas.
  static Vec2 ScreenToLocal(const SceneObject& object, Vec2 point);
  // The box around its rectangle.
  static Rect ScreenBox(const SceneObject& object);

  // The running canvases. Holds until the next call.
  static std::span<Canvas* const> FrontToBack();
  // For the app, before drawing.
  static void LayOutAll();

  bool overlay() const override { return space_ == Space::Overlay; }
  void Draw(DrawList& list, const Affine& world_to_screen) override;

  void OnLoaded() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // The camera may have been made after the canvas.
  void OnFirstFrame() override { LayOut(Among::All); }

 private:
  void LayOut(Among among);

  Space space_ = Space::Overlay;
  // The narrowest screen, so that a unit is a pixel of the drawings at every aspect.
  Vec2 reference_size_{1440, 1080};
};

}  // namespace engine
