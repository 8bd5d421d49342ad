/*
 * Holds the shared state of localization: the storage, which knows the current language and the
 * sounds, and the loaded text table. InitLocalization::Init puts the storage in place; until then,
 * setting a language or asking for a sound only logs that it is too early. Texts arrive on their
 * own path: InitLanguageText starts a load, ResultLoadTextHandler takes the answer, and
 * OnTextLoaded tells the labels to refresh.
 */
#include "framework/localization/localization_manager.h"

#include "framework/core/awake_static.h"
#include "framework/core/zuv_settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"

namespace Zuv::Localization {
namespace {

struct State {
  std::unique_ptr<LocalizationStorage> storage;
  std::optional<LocalizationText> localization_text;
  // Tables take their time, so they may arrive in another order than they were asked for.
  Language wanted_text_lang = Language::None;
};

Slot<State> state;

void LogTooEarly(std::string_view attempt, std::string_view name) {
  Log::Error(
      "{}You try to {} [{}] early. Resources are still being analyzed. Everything should be ready during the "
      "transition from the initialization scene.",
      LocalizationManager::log_prefix, attempt, name);
}

}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
  // Put in place before InitLanguage runs, so that a call to GetLanguage in the meantime is
  // answered from the storage.
  state->storage = std::move(storage_handler);
  target == Language::None ? state->storage->InitLanguage() : state->storage->InitLanguage(target);
}

Language LocalizationManager::GetLanguage() {
  // Before start-up this is the stored choice or the device's language, even one that the game
  // does not offer.
  return state->storage ? state->storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
  // Before start-up there is nothing to switch yet.
  if (!state->storage) return LogTooEarly("set the language", EnumName(lang));
  state->storage->InitLanguage(lang);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  // A loaded table answers first, with defValue for its own use. Without one the caller gets
  // defValue, and the log complains only if the settings promise a table; with the format none,
  // that is the normal case.
  if (state->localization_text) return state->localization_text->Get(key, defValue);
  if (IsTextAwaited()) LogTooEarly("get the string", key);
  return std::string(defValue);
}

Language LocalizationManager::loaded_text_lang() {
  return state->localization_text ? state->localization_text->loaded_lang : Language::None;
}

bool LocalizationManager::IsTextAwaited() {
  // Only a successful load ends the wait, so a failed one leaves this true. After the first table
  // it stays false, also while another language loads, and the old texts serve until then.
  return !state->localization_text && ZuvSettings::settings().locale_text_format != TextFormat::none;
}

Ref<SoundClip> LocalizationManager::GetSound(std::string_view name) {
  if (!state->storage) {
    LogTooEarly("get the AudioClip", name);
    return {};
  }
  // The current language's own sound goes before a common one of the same name.
  if (const auto clip = state->storage->TryGetSoundLang(name)) return *clip;
  if (const auto clip = state->storage->TryGetSoundNonLang(name)) return *clip;
  Log::Error("{}Sound [{}] not found!", log_prefix, name);
  return {};
}

void LocalizationManager::AddSound(const Ref<SoundClip>& clip, bool multilanguage) {
  if (!clip) return Log::Error("{}You try to add the NULL AudioClip", log_prefix);
  if (!state->storage) return LogTooEarly("add the AudioClip", clip->name());
  LocalizationStorage& storage = *state->storage;
  storage.AddSound(clip, multilanguage ? storage.language_sounds : storage.nonlanguage_sounds);
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
  if (format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot) return ".xml";
  return {};
}

void LocalizationManager::InitLanguageText(Language lang) {
  const ZuvSettingsData& settings = ZuvSettings::settings();
  // Noted before the early return, so that it also overrules a load still under way. If English is
  // loaded and the player picks Russian and then English again, the second call returns at once,
  // and the Russian table is dropped when it arrives.
  state->wanted_text_lang = lang;
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
  std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler,
                                     lang)
      ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(const LocalizationText& result, bool successfully, Language lang) {
  if (lang != state->wanted_text_lang) return;
  if (successfully) {
    state->localization_text = result;
    // The table and its language must be in place before the event, because the labels fetch their
    // new texts from here while it runs.
    state->localization_text->loaded_lang = lang;
    OnTextLoaded.Invoke(lang);
    return;
  }
  Log::Warning("{}Text file for {} not found !", log_prefix, EnumName(lang));
  // Falls back to the main language once. If Russian fails, English is tried; if English fails
  // too, the comparison ends the chain, which would otherwise go on asking for the same table. Any
  // table loaded earlier stays in use.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

}  // namespace Zuv::Localization
