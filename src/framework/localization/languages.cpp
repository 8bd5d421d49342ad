/*
 * Answers which languages are on offer, which one suits the device and which one is current. The
 * lists come from ZuvSettings, while reading and changing the current language both go through
 * LocalizationManager, so no copy of it is held here. SaveSetting stores the number that
 * DetectLanguage later reads back.
 */
#include "framework/localization/languages.h"

#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/zuv_settings.h"
#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {
namespace {

int IndexOf(std::span<const Language> list, Language lang) {
  const auto found = std::ranges::find(list, lang);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// A second name for the storage's event, so subscribers under either name share one list.
// constinit binds the reference before any dynamic initializer runs, so that static objects can
// already use it.
constinit StaticSafeEvent<Language>& Languages::OnLangChange = LocalizationStorage::OnLanguageLoaded;

std::span<const Language> Languages::available_languages() { return ZuvSettings::settings().available_languages; }

bool Languages::IsAvailable(Language lang) { return IndexOf(available_languages(), lang) >= 0; }

int Languages::IndexOfLocalStorage(Language lang) {
  // None is turned away before the search, so it never counts as local, even if the settings list
  // it.
  return lang == Language::None ? -1 : IndexOf(ZuvSettings::settings().localized_local_storage, lang);
}

Language Languages::GetOverrideLanguage(Language target) {
  if (target == Language::Belarusian || target == Language::Ukrainian) return Language::Russian;
  return target == Language::Catalan ? Language::Spanish : target;
}

Language Languages::GetMainLanguage() {
  // English wins when it is offered or when the list is empty, and the test for empty keeps
  // front() from running on nothing. Otherwise the first entry counts: Russian, German gives
  // Russian.
  return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                         : available_languages().front();
}

Language Languages::GetNextLanguage() {
  const std::span<const Language> offered = available_languages();
  const int index = IndexOf(offered, GetLanguage());
  // Wraps round at the end: with English, Russian on offer, Russian is at 1 and (1 + 1) % 2 = 0
  // gives English. A current language that is not on offer stays; that case also covers an empty
  // list, where the remainder would divide by zero.
  return index < 0 ? GetLanguage() : offered[(index + 1) % offered.size()];
}

Language Languages::GetSystemLanguage() {
  const std::string_view name = EnumName(Device::language());
  if (Device::is_development_build()) Log::Info("Device language is {}", name);
  // The device's languages are another enum, so the two are matched by name. One that is unknown
  // here, such as Kazakh, becomes English.
  return Utils::ToEnum(name, Language::English);
}

Language Languages::DetectLanguage(bool checkAvailable) {
  // A stored choice is returned without asking whether it is on offer; checkAvailable concerns
  // only the device's language.
  const auto stored = static_cast<Language>(Preferences::GetInt(settings_lang_pref));
  // A number that names no language is damage, and counts as no choice.
  if (stored != Language::None && !EnumName(stored).empty()) return stored;

  const Language system = GetSystemLanguage();
  // With English and Russian on offer, a Russian device gets Russian here. A Ukrainian one gets
  // Russian below as its override, and a French one, which has no other override, gets the main
  // language, English.
  if (!checkAvailable || IsAvailable(system)) return system;
  return IsAvailable(GetOverrideLanguage(system)) ? GetOverrideLanguage(system) : GetMainLanguage();
}

bool Languages::IsMuslim() {
  using enum SystemLanguage;
  constexpr std::array kLanguages{Kazakh, Albanian, Kyrgyz, Sinhala, Turkish, Indonesian, Arabic, Bengali};
  return std::ranges::count(kLanguages, Device::language()) > 0;
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

void Languages::SetLanguage(Language lang) {
  if (Device::is_development_build()) Log::Info("Languages: SetLanguage to {}", EnumName(lang));
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view lname) {
  // The search covers only the languages on offer; any other name leaves the current language as
  // it is.
  const auto named = std::ranges::find(available_languages(), lname, EnumName<Language>);
  if (named != available_languages().end()) SetLanguage(*named);
}

void Languages::SaveSetting(Language lang) {
  Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

}  // namespace Zuv::Localization
