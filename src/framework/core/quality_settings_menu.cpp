#include "framework/core/quality_settings_menu.h"

#include "engine/graphics/quality.h"
#include "engine/storage/preferences.h"

namespace Zuv {

void QualitySettingsMenu::Describe(Schema<QualitySettingsMenu>& schema) {
  schema.Field("levelName", &QualitySettingsMenu::levelName).Required();
  schema.Field("fillProgress", &QualitySettingsMenu::fillProgress).Required();
  schema.Field("increaseLevel", &QualitySettingsMenu::increaseLevel).Required();
  schema.Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel).Required();
}

void QualitySettingsMenu::OnCreated() {
  // The level chosen in an earlier run holds from here on; what is already drawn waits for the menu to close.
  const int current = Quality::level();
  if (const int stored = Preferences::GetInt(kLevelPref, current); stored != current) Quality::SetLevel(stored, false);
  level_count_ = Quality::count() - 1;
  increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
  decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnabled() { SetLevel(Quality::level()); }

void QualitySettingsMenu::OnDisabled() { Quality::SetLevel(target_level_, true); }

void QualitySettingsMenu::SetLevel(int level) {
  target_level_ = level;
  // With a single level there is nothing to choose, and that level is the best there is.
  const float filled = level_count_ > 0 ? static_cast<float>(level) / static_cast<float>(level_count_) : 1.f;
  Anchors anchors = fillProgress->anchors();
  anchors.max = {filled, 1};
  fillProgress->set_anchors(anchors);
  levelName->set_text(GetLevelName(target_level_));
  Preferences::SetInt(kLevelPref, target_level_);
}

void QualitySettingsMenu::IncreaseLevel(const PointerEvent&) {
  if (target_level_ < level_count_) SetLevel(target_level_ + 1);
}

void QualitySettingsMenu::DecreseLevel(const PointerEvent&) {
  if (target_level_ > 0) SetLevel(target_level_ - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return Quality::name(level); }

}  // namespace Zuv
