#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui_text.h"
#include "framework/ui/pointer_click.h"

namespace Zuv {

// The picture quality choice of a settings screen: a bar that fills with the level, the level's name, and a button
// up and a button down. The choice is shown and remembered at once; the picture turns to it when the menu closes.
class QualitySettingsMenu : public Component {
 public:
  static constexpr std::string_view kLevelPref = "QualitySettingsLevel";

  static void Describe(Schema<QualitySettingsMenu>& schema);

  // The level chosen, and the highest there is.
  int targetLevel() const { return target_level_; }
  int levelCount() const { return level_count_; }

  void SetLevel(int level);
  void IncreaseLevel(const PointerEvent& eventData = {});
  void DecreseLevel(const PointerEvent& eventData = {});
  virtual std::string GetLevelName(int level) const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<UiText> levelName;
  Ref<UiRect> fillProgress;
  Ref<PointerClickHandler> increaseLevel, decreaseLevel;

  int target_level_ = 0;
  int level_count_ = 0;
};

}  // namespace Zuv
