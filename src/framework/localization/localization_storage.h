#pragma once

#include <map>
#include <optional>

#include "engine/audio/sound_clip.h"
#include "framework/core/safe_event.h"
#include "framework/localization/languages.h"

namespace Zuv::Localization {

// The loaded language with its voice clips, and the clips that need no language. Names match in any capitals.
class LocalizationStorage {
 public:
  // By name in small letters.
  using SoundTable = std::map<std::string, Ref<SoundClip>, std::less<>>;

  static constinit inline StaticSafeEvent<Language> OnLanguageLoaded;

  virtual ~LocalizationStorage() = default;

  // Makes the detected language ready, or the one asked for.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;

  Language GetLoadedLang() const;
  bool IsLanguageReady() const { return loaded_lang != Language::None; }

  std::optional<Ref<SoundClip>> TryGetSoundLang(std::string_view name) const;
  // A game without such clips misses none: the answer is then an empty Ref.
  std::optional<Ref<SoundClip>> TryGetSoundNonLang(std::string_view name) const;
  // A name that is taken keeps its first clip.
  static void AddSound(const Ref<SoundClip>& clip, SoundTable& table);

  SoundTable language_sounds, nonlanguage_sounds;

 protected:
  void SetReadyLanguage(Language lang, bool save);

  Language loaded_lang = Language::None;
};

// The storage that takes its clips from the resources.
class LocalizationResources final : public LocalizationStorage {
 public:
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language required_lang) override;

 private:
  void InitLanguageSounds(Language lang);
};

}  // namespace Zuv::Localization
