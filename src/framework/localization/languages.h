#pragma once

#include <span>
#include <string_view>

#include "framework/core/safe_event.h"

namespace Zuv::Localization {

// The languages that the framework knows, which of them the game offers, and which one it speaks.
class Languages {
 public:
  // The numbers are stored in the preferences; the names are those of folders and text tables.
  // clang-format off
  enum class Language {
    None = 0, Arabic = 1, Belarusian = 3, Catalan = 5, Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10,
    Finnish = 13, French = 14, German = 15, Greek = 16, Hebrew = 17, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, Spanish = 34, Swedish = 35,
    Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, Hindi = 50, Filipino = 51,
  };
  // clang-format on

  static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

  static std::span<const Language> available_languages();
  static bool IsAvailable(Language lang);
  // Among the languages whose texts are always read from the resources; -1 when it is none of them.
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

  // The language that speakers of `target` are likely to understand as well.
  static Language GetOverrideLanguage(Language target);
  static Language GetMainLanguage();
  static Language GetNextLanguage();
  static Language GetSystemLanguage();
  // The stored choice, or else the device's language or the nearest one on offer.
  static Language DetectLanguage(bool checkAvailable = true);
  static bool IsMuslim();

  // The current language.
  static Language GetLanguage();
  static std::string_view GetLanguageName() { return EnumName(GetLanguage()); }
  static void SetLanguage(Language lang);
  static void SetLanguageByName(std::string_view lname);
  static void SaveSetting(Language lang);

  // The same event as LocalizationManager::OnLanguageLoaded.
  static StaticSafeEvent<Language>& OnLangChange;
};

using Language = Languages::Language;

}  // namespace Zuv::Localization
