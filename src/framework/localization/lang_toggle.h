#pragma once

#include "framework/localization/languages.h"
#include "framework/ui/control_bases.h"

namespace Zuv::Localization {

// The toggle that chooses one language. It hides when the game does not offer that one.
class LangToggle final : public ToggleButton {
 public:
  static void Describe(Schema<LangToggle>& schema);

  void OnCreated() override;
  void OnEnabled() override { initialized = true; }
  void OnFirstFrame() override;
  void OnValueChanged(bool value) override;

  Language lang = Language::None;

 private:
  bool initialized = false;
};

}  // namespace Zuv::Localization
