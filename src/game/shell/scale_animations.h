#pragma once

#include "engine/prelude.h"

// A button that breathes, from when a clip or another button says so.
class ButtonAnimation final : public Component {
 public:
  static void Describe(Schema<ButtonAnimation>& schema) { schema.Action("ButtonScale", &ButtonAnimation::ButtonScale); }

  void ButtonScale();
};

// A panel that grows to its full size.
class PanelAnimation final : public Component {
 public:
  static void Describe(Schema<PanelAnimation>& schema) { schema.Action("PanelScale", &PanelAnimation::PanelScale); }

  void PanelScale();
};
