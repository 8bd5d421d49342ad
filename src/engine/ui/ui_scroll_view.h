#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_slider.h"

namespace engine {

// A window on a larger content, which a finger drags and flings. A UiMask beside it hides the rest.
class UiScrollView final : public UiElement, public PressReceiver, public DragReceiver {
 public:
  static void Describe(Schema<UiScrollView>& schema);

  // Its parent is the window.
  const Ref<UiRect>& content() const { return content_; }
  void set_content(Ref<UiRect> content) { content_ = std::move(content); }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool vertical) { vertical_ = vertical; }
  // A slider from 0 to 1 that shows and sets the vertical position. It hides while all the content is in view.
  void set_bar(Ref<UiSlider> bar) { bar_ = std::move(bar); }

  // (0, 0) shows the content's lower left corner, (1, 1) its upper right.
  Vec2 normalized_position() const;
  void set_normalized_position(Vec2 position);

  void OnLateFrame() override;
  void OnDisabled() override { held_ = false; }
  void OnPointerPress(const PointerEvent&) override;
  void OnPointerRelease(const PointerEvent&) override { held_ = false; }
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  // The places that the content's pivot may take in the window. It has no extent along an axis that cannot scroll.
  Rect Travel() const;
  Vec2 place() const { return content_->object().local_position(); }
  void MoveTo(Vec2 place);
  void FollowBar(float value);
  void UpdateBar();

  Ref<UiRect> content_;
  bool horizontal_ = false, vertical_ = true;
  Ref<UiSlider> bar_;
  bool held_ = false, updating_bar_ = false;
  Vec2 velocity_{};
};

}  // namespace engine
