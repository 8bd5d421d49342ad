#pragma once

#include "engine/core/event.h"
#include "engine/scene/bound_action.h"
#include "engine/ui/ui_control.h"

namespace engine {

// A number between two ends, shown by a bar and a handle. One that is not interactable is a progress bar.
class UiSlider final : public UiControl, public DragReceiver {
 public:
  static void Describe(Schema<UiSlider>& schema);

  UiSlider();

  float value() const { return value_; }
  // Clamped to the range. A change runs the file's actions and raises OnChanged.
  void set_value(float value);
  float min() const { return min_; }
  float max() const { return max_; }
  void set_range(float min, float max);
  // How far along the range the value is, from 0 to 1.
  float fraction() const { return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0; }

  // From the bottom up, instead of from the left.
  void set_vertical(bool vertical) { vertical_ = vertical; }
  void set_handle(Ref<UiRect> handle) { handle_ = std::move(handle); }
  // The share of the track that the handle covers, as a scroll bar's does.
  void set_handle_share(float share);

  void OnCreated() override;
  void OnPointerPress(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

  Event<float> OnChanged;

 private:
  void ShowValue() const;

  float value_ = 0, min_ = 0, max_ = 1;
  bool vertical_ = false;
  Ref<UiRect> bar_, handle_;
  float handle_share_ = 0;
  BoundActions actions_;
};

}  // namespace engine
