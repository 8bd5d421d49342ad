#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "framework/core/ordered_views_manager.h"
#include "framework/core/safe_event.h"

namespace RateMePlugin {

using namespace Zuv;

// The dialogue's card: it lies among the ordered views, fades its background in, and says the prompt.
class PanelScript : public Component, public IOrderedView {
 public:
  static constexpr float target_alpha = 100.f / 255;

  static void Describe(Schema<PanelScript>& schema);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnVisibilityChanged(bool visible) override;

  int order = 10;
  Ref<UiImage> background;
  bool animate = true;

 private:
  bool fading_ = false;
};

// One star of the row. Pressing it lights it and those left of it.
class StarScript : public Component, public PressReceiver {
 public:
  using Callback = void (*)(bool positive, float x);
  static inline StaticSafeEvent<bool, float> OnStarClicked;

  static void Describe(Schema<StarScript>& schema);
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerPress(const PointerEvent& event) override;
  virtual void SetActive(bool active);

  bool positive = false;

 private:
  void OnAnyStar(bool positive, float x);
  Ref<UiImage> image_;
};

// The button that sends the rating. It waits for a star, unless `ignoreStars`.
class RateButtonScript : public Component {
 public:
  static inline StaticSafeEvent<> OnRateClicked;

  static void Describe(Schema<RateButtonScript>& schema);
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool ignoreStars = false;
  Ref<Animator> animator;

 private:
  void Pressed();
  void OnAnyStar(bool positive, float x);
  Ref<UiButton> button_;
};

// The button that closes the dialogue without a rating.
class CloseButton : public Component {
 public:
  using Callback = void (*)();
  static inline StaticSafeEvent<> OnClose;

  static void Describe(Schema<CloseButton>& /*schema*/) {}
  void OnCreated() override;

 private:
  void Pressed();
};

// The prompt, in the player's language.
class TextScript : public Component {
 public:
  static void Describe(Schema<TextScript>& /*schema*/) {}
  void OnEnabled() override;
};

}  // namespace RateMePlugin
