#pragma once

#include "framework/core/path_info.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"

namespace Zuv::Localization {

// Loads one language's text table: from the resources, or from a secure web address by way of a file cache.
class LoadableLangText final : public LoadableObject {
 public:
  // Told once: the table (empty after a failure), whether it loaded, and its language.
  using LoadResult = Delegate<const LocalizationText&, bool, Language>;

  static constexpr std::string_view cacheFolder = "/CachedText/";

  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang = Language::None);

  // Nobody knows how far it is, so this only goes round.
  float progress() const override { return static_cast<float>(std::fmod(Time::now(), 1)); }

  // One file for each table and version of the app. Empty when the cache folder cannot be made.
  static std::string GetCachePath(std::string_view url);

 private:
  Steps GetInstruction() override;
  bool LoadFromResources();
  bool LoadFromCache(const std::string& cachedPath);
  Steps Download(std::string cachedPath);
  // A malformed text, or one of another shape than a table of texts, is logged after `complaint`.
  bool Parse(std::string_view text, std::string_view complaint);
  std::string FileName() const;

  TextFormat format_ = TextFormat::none;
  Language targetLang_ = Language::None;
  LoadResult onDone_;
  LocalizationText result_;
};

}  // namespace Zuv::Localization
