#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

struct Affine;
class DrawList;

// Something that a canvas draws: parents first, then their children in order.
class UiGraphic : public UiElement {
 public:
  static void Describe(Schema<UiGraphic>& schema) {
    schema.Field("color", &UiGraphic::color_);
    schema.Field("touchable", &UiGraphic::touchable_);
  }

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  // Its rectangle catches touches, however transparent it is.
  bool touchable() const { return touchable_; }
  void set_touchable(bool touchable) { touchable_ = touchable; }

  // For the canvas. `tint` comes from the groups and controls above.
  virtual void Draw(DrawList& list, const Affine& to_screen, Color tint) = 0;

 private:
  Color color_ = kWhite;
  bool touchable_ = true;
};

}  // namespace engine
