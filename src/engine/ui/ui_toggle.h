#pragma once

#include "engine/core/event.h"
#include "engine/scene/bound_action.h"
#include "engine/ui/ui_control.h"

namespace engine {

// Of the toggles below it that name it as their group, one at most is on, and a tap never turns that one off.
class UiToggleGroup final : public Component {};

// A control that a tap turns on and off.
class UiToggle final : public UiControl, public ClickReceiver {
 public:
  static void Describe(Schema<UiToggle>& schema);

  bool on() const { return on_; }
  // A change runs the file's actions and raises OnChanged.
  void set_on(bool on);
  void set_group(Ref<UiToggleGroup> group) { group_ = std::move(group); }

  void OnCreated() override;
  void OnPointerClick(const PointerEvent&) override;

  Event<bool> OnChanged;

 private:
  void ShowState() const;

  bool on_ = false;
  Ref<SceneObject> when_on_, when_off_;
  Ref<UiToggleGroup> group_;
  BoundActions actions_;
};

}  // namespace engine
