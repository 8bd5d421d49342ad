#pragma once

#include <memory>

#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

namespace Zuv::Localization {

// Texts by key and clips by name, in the current language.
class LocalizationManager {
 public:
  static constexpr std::string_view log_prefix = "LocalizationManager: ";

  // Without a target, the language is detected.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
  static Language GetLanguage();
  static void SetLanguage(Language lang);

  static std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
  // The language of the texts in use: the last one's while a table is on its way, and None before the first.
  static Language loaded_text_lang();
  // The game has text tables, but none has arrived.
  static bool IsTextAwaited();

  // Empty when there is none. A clip of the language hides another of the same name.
  static Ref<SoundClip> GetSound(std::string_view name);
  static void AddSound(const Ref<SoundClip>& clip, bool multilanguage);

  static std::string_view FileExtension(TextFormat format);
  // Asks for a language's table, and takes the answer.
  static void InitLanguageText(Language lang);
  static void ResultLoadTextHandler(const LocalizationText& result, bool successfully, Language lang);

  // The voice has changed; the texts may come later.
  static constinit inline StaticSafeEvent<Language>& OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded;
  // A new table is in use.
  static constinit inline StaticSafeEvent<Language> OnTextLoaded;
};

// The entry point that makes the first language ready.
class InitLocalization {
 public:
  static void Init();
};

}  // namespace Zuv::Localization
