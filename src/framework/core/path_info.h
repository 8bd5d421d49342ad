/*
 * Describes a resource by a prefix and a postfix, from which the methods derive its path for a
 * language, platform and version. The prefix selects the root, and the postfix ends the path after
 * the language name. Nothing is cached, so a change to either field or to the settings shows in
 * the next call.
 */
#pragma once

#include "engine/device/device.h"
#include "engine/prelude.h"
#include "framework/localization/languages.h"

namespace Zuv {

// Where a resource lies, by platform, version and language. An empty root means that there is none.
struct PathInfo {
  using Language = Localization::Language;

  // This prefix stands for the settings' storage path.
  static constexpr std::string_view main_project_folder = "main";
  static constexpr uint32_t without_version_folder = UINT32_MAX;

  static void Describe(Schema<PathInfo>& schema);
  static PathInfo FromPostfix(std::string postfix, bool unique);

  bool IsUnique() const { return prefix != main_project_folder; }
  // Overwrites the prefix either way, so a custom prefix must be set after this call.
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  std::string GetRoot(Language lang, bool allow_local_lang) const;
  std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
  std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
  std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                   bool allow_local_lang = true) const;
  std::string Path(Language lang, std::string_view platform, std::string_view version) const;
  std::string Path(Language lang) const;
  bool IsLocal(Language lang, bool allow_local_lang) const;
  bool IsRemote(Language lang, bool allow_local_lang) const { return !IsLocal(lang, allow_local_lang); }
  // Empty names add no folders, which leaves just the root, if one applies, and the postfix.
  std::string ToString() const { return Path(Language::None, {}, {}, {}); }

  static std::string GetPlatformFolderName(Platform platform = Device::platform());

  bool operator==(const PathInfo&) const = default;

  std::string prefix, postfix;
};

}  // namespace Zuv
