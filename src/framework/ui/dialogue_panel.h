#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/core/ordered_views_manager.h"
#include "framework/ui/pointer_click.h"

namespace Zuv {

// A modal panel that grows and shrinks in real time, over a blocker that closes it when tapped. It starts hidden.
class DialoguePanel : public Component, public IOrderedView {
 public:
  static void Describe(Schema<DialoguePanel>& schema);

  bool isVisible() const { return pannelVisible; }
  virtual void ShowPannel(bool param, bool use_tween = true);
  void TogglePannel() { ShowPannel(!pannelVisible); }
  void OpenSettingsPannel() { TogglePannel(); }

  void OnVisibilityChanged(bool visible) override;
  void OnCreated() override;
  void OnFirstFrame() override { ShowPannel(false, false); }
  void OnEnabled() override;
  void OnDisabled() override;

  // When the panel's objects are activated or deactivated.
  Event<bool> OnVisibleChanged;

 protected:
  virtual void OnBlockerClick() { ShowPannel(false); }
  virtual void TweenAnimation(bool show, Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

 private:
  void ShowAnimated(bool param) { ShowPannel(param); }
  void Appear();
  void Disappear();
  void BlockerClicked(const PointerEvent&);
  bool alive() { return static_cast<bool>(Ref<Component>(this)); }

  Ref<UiRect> pannel;
  Ref<SceneObject> blocker;
  float anim_duration = 0.2f;
  // Joins the ordered views while it is shown, which hides the banner and the link views.
  bool contains_external_links = false;
  // Covered by a higher view, it closes; with false it only hides until it is uncovered.
  bool disable_on_overlap_view = true;
  int order_of_view = 0;

  bool pannelVisible = false;
  Ref<PointerClickHandler> blocker_handler;
  // A double tap on the button that opens the panel must not close it again.
  double timeAllowBlocker = 0;
  StepsHandle showRoutine;
};

// The panel behind the settings button.
class SettingsPanel : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown = OnVisibleChanged;
};

}  // namespace Zuv
