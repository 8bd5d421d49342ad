/*
 * Offers one language as a toggle. It deactivates its object when that language is not on offer,
 * turns on at the first frame if it is the current one, and hands the player's choice to
 * Languages.
 */
#include "framework/localization/lang_toggle.h"

namespace Zuv::Localization {

void LangToggle::Describe(Schema<LangToggle>& schema) {
  schema.Inherit<ToggleButton>();
  schema.Field("lang", &LangToggle::lang);
}

void LangToggle::OnCreated() {
  if (Languages::IsAvailable(lang)) {
    ToggleButton::OnCreated();
  } else {
    object().set_active(false);
  }
}

void LangToggle::OnFirstFrame() {
  if (lang == Languages::GetLanguage()) SetToggle(true);
}

void LangToggle::OnValueChanged(bool value) {
  // A value that comes before the first OnEnabled is ignored, so setting the toggle up does not
  // change the language.
  if (value && initialized) Languages::SetLanguage(lang);
}

}  // namespace Zuv::Localization
