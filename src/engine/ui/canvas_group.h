#pragma once

#include "engine/scene/schema.h"

namespace engine {

// Fades, locks or lets touches through everything on its object and below it.
class CanvasGroup final : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha_);
    schema.Field("interactable", &CanvasGroup::interactable_);
    schema.Field("touchable", &CanvasGroup::touchable_);
  }

  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { alpha_ = Clamp01(alpha); }
  // False locks the controls; they still catch touches.
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  // False lets touches through to what lies behind.
  bool touchable() const { return touchable_; }
  void set_touchable(bool touchable) { touchable_ = touchable; }

 private:
  float alpha_ = 1;
  bool interactable_ = true, touchable_ = true;
};

}  // namespace engine
