#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// The base of what the player works: buttons, toggles, sliders and fields. It needs no picture to catch touches.
class UiControl : public UiElement, public PressReceiver {
 public:
  static void Describe(Schema<UiControl>& schema);

  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  // Interactable, and locked by no group above it.
  bool usable() const;

  // The rectangle, grown about its centre to at least the hit size.
  Rect hit_area() const;
  void set_hit_size(Vec2 size) { hit_size_ = size; }
  // How much a press shrinks it: 0.1 is a tenth.
  void set_squash(float squash) { squash_ = squash; }
  // The tint while it is not interactable.
  void set_locked_color(Color color) { locked_color_ = color; }

  // How the canvas draws it and all below it. The object's own scale is left to the game.
  float drawn_scale() const { return 1 - squash_ * depth_; }
  Color tint() const { return interactable_ ? kWhite : locked_color_; }

  void OnPointerPress(const PointerEvent&) override;
  void OnPointerRelease(const PointerEvent&) override { held_ = false; }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  // Two centimetres on a tablet, in a canvas of the usual height.
  static constexpr float kFingerSize = 173;

  bool interactable_ = true;
  Vec2 hit_size_{kFingerSize};
  float squash_ = 0.1f;
  Color locked_color_{0.85f, 0.85f, 0.85f, 0.55f};
  bool held_ = false;
  float depth_ = 0;  // 1 when pressed right in.
};

}  // namespace engine
