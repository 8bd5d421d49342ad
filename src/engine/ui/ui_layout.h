#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

// Sets its active children side by side, from the left or from the top.
class UiLayout final : public UiElement {
 public:
  enum class Direction { Row, Column };

  static void Describe(Schema<UiLayout>& schema);

  void set_direction(Direction direction) { direction_ = direction; }
  void set_spacing(float spacing) { spacing_ = spacing; }
  void set_padding(float padding) { padding_ = padding; }
  // True shares the space out evenly among the children. False leaves them their sizes, and centres them.
  void set_stretch(bool stretch) { stretch_ = stretch; }

  // For UiRect.
  void Arrange(Vec2 size) const;

 private:
  template <class Visit>
  void ForEachItem(Visit visit) const;

  Direction direction_ = Direction::Row;
  float spacing_ = 0, padding_ = 0;
  bool stretch_ = false;
};

}  // namespace engine
