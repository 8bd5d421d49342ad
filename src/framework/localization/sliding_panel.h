#pragma once

#include "engine/ui/ui_scroll_view.h"
#include "framework/localization/lang_toggle.h"

namespace Zuv::Localization {

// A panel of languages that slides out of its parent's pivot and back, and scrolls to the current one.
class SlidingPanel : public Component {
 public:
  static void Describe(Schema<SlidingPanel>& schema);

  virtual void Init();
  // Shows it when it is hidden, and hides it when it is shown.
  void ShowMenu();

  void OnCreated() override;
  void OnFirstFrame() override { Init(); }

 private:
  Vec3 SlideTarget() const;
  void ScrollToCurrentLanguage();
  void Turn(float degrees) { Rotator->set_local_angles({0, 0, degrees}); }
  void Slide(Vec3 position) { object().set_local_position(position); }
  void Arrive() { isMoving = false; }

  bool default_hidden = true;
  Ref<SceneObject> Rotator;  // An arrow that turns round.
  Ref<UiScrollView> scroller;
  Vec2 slide_direction{};  // In the panel's widths and heights: y = 1 slides up, y = -1 down.
  float sliderDeuration = 0.5f;

  Ref<UiRect> Slider;
  std::vector<Ref<LangToggle>> children;
  bool sliderShown = false;
  bool isMoving = false;
};

}  // namespace Zuv::Localization
