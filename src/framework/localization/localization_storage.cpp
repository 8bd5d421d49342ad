/*
 * Fills the clip tables and switches the loaded language. The constructor loads the clips that
 * need no language; after that either InitLanguage picks a language and passes it to
 * InitLanguageSounds, which replaces the voice table and ends in SetReadyLanguage. Names are
 * lowered both when a clip is added and when it is looked up, and the two must stay in step.
 */
#include "framework/localization/localization_storage.h"

#include "engine/core/letters.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {
namespace {

constexpr std::string_view kPrefix = LocalizationManager::log_prefix;

std::optional<Ref<SoundClip>> Find(const LocalizationStorage::SoundTable& table, std::string_view name) {
  const auto found = table.find(LowerCase(name));
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

LocalizationStorage::SoundTable TableOfFolder(std::string_view folder) {
  LocalizationStorage::SoundTable table;
  for (const Ref<SoundClip>& clip : SoundClip::LoadFolder(folder)) LocalizationStorage::AddSound(clip, table);
  return table;
}

}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
  return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}

std::optional<Ref<SoundClip>> LocalizationStorage::TryGetSoundLang(std::string_view name) const {
  return Find(language_sounds, name);
}

std::optional<Ref<SoundClip>> LocalizationStorage::TryGetSoundNonLang(std::string_view name) const {
  // An empty table answers with a present but empty Ref, while a name missing from a filled table
  // gives nullopt, so a caller can tell the two apart.
  return nonlanguage_sounds.empty() ? Ref<SoundClip>() : Find(nonlanguage_sounds, name);
}

void LocalizationStorage::AddSound(const Ref<SoundClip>& clip, SoundTable& table) {
  // emplace changes nothing when the lowered name is taken: after "Click", a clip called "click"
  // is logged and left out.
  if (table.emplace(LowerCase(clip->name()), clip).second) return;
  Utils::LogException(std::invalid_argument("another clip has that name"),
                      fmt::format("{}Can't add sound [{}]", kPrefix, clip->name()));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  // Set before the text request and the event, so that code they reach already sees the new
  // language through GetLoadedLang.
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() { nonlanguage_sounds = TableOfFolder(nonlanguage_path); }

void LocalizationResources::InitLanguage() { InitLanguageSounds(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
  // Asking again for the loaded language reloads nothing and raises no event. The overload without
  // a language has no such check.
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) {
    InitLanguageSounds(required_lang);
  } else {
    Log::Error("{}Language are not available for project {}", kPrefix, EnumName(required_lang));
  }
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  language_sounds = TableOfFolder(fmt::format("{}{}/", multilanguage_path, EnumName(lang)));
  if (Device::is_development_build()) {
    Log::Info("{}Initialization localization resources for {}", kPrefix, EnumName(lang));
  }
  SetReadyLanguage(lang, true);
}

}  // namespace Zuv::Localization
