/*
 * Keeps labels in the current language. While enabled, a LocalizedLabel listens for a new language
 * and for a newly loaded table; both lead to Refresh, which passes the shown text to the derived
 * class's Translate and shows the answer.
 */
#include "framework/localization/language_labels.h"

#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {

void LocalizedLabel::OnLoaded() {
  // Refresh uses the UiText without a check, so a missing one has to stop the label here.
  if (!Get<UiText>()) throw std::runtime_error("a localized label needs a UiText on its object");
}

void LocalizedLabel::OnEnabled() {
  LocalizationManager::OnLanguageLoaded += {this, &LocalizedLabel::Refresh};
  LocalizationManager::OnTextLoaded += {this, &LocalizedLabel::Refresh};
  // Catches up with whatever changed while the label was not listening.
  Refresh();
}

void LocalizedLabel::OnDisabled() {
  LocalizationManager::OnLanguageLoaded -= {this, &LocalizedLabel::Refresh};
  LocalizationManager::OnTextLoaded -= {this, &LocalizedLabel::Refresh};
}

void LocalizedLabel::Refresh(Language) {
  // A label of the very first scene keeps its own text until a table has come.
  if (LocalizationManager::IsTextAwaited()) return;
  const Ref<UiText> label = Get<UiText>();
  label->set_text(Translate(label->text()));
}

void LanguageTextKey::Describe(Schema<LanguageTextKey>& schema) {
  schema.Field("text_key", &LanguageTextKey::text_key).Required();
  schema.Field("defaultValue", &LanguageTextKey::defaultValue);
}

std::string LanguageTextKey::Translate(const std::string& shown) {
  // Kept at the first translation, because afterwards the label shows a translated text. Otherwise
  // "Play", once shown as "Играть", would leave "Играть" as the default for a table that lacks the
  // key.
  if (defaultValue.empty()) defaultValue = shown;
  return LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Describe(Schema<LanguageText>& schema) { schema.Field("alias", &LanguageText::alias); }

// The enumerator's name is itself the key, "play_btn", so renaming it would cut the link to the
// tables.
std::string LanguageText::Translate(const std::string&) { return LocalizationManager::GetString(EnumName(alias)); }

}  // namespace Zuv::Localization
