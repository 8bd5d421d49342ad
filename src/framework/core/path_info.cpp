/*
 * Builds resource paths by joining a root, optional platform and version folders, the language
 * name and the postfix. GetRoot makes the first choice: nothing for a locally stored language if
 * that is allowed, otherwise the prefix or the storage path from the settings. The Path overloads
 * fill in defaults and end in the longest one, while PathResource takes a shorter route without
 * platform or version.
 */
#include "framework/core/path_info.h"

#include "engine/core/letters.h"
#include "framework/core/zuv_settings.h"

namespace Zuv {
namespace {

using Localization::Language;
using Localization::Languages;

// Files that ship with the game as they are, relative to the content.
constexpr std::string_view kStreamingAssets = "streaming";

std::string SmallName(Language lang) { return lang == Language::None ? "" : LowerCase(EnumName(lang)); }

std::string Folder(std::string_view name) { return name.empty() ? "" : fmt::format("{}/", name); }

}  // namespace

void PathInfo::Describe(Schema<PathInfo>& schema) {
  schema.Field("prefix", &PathInfo::prefix);
  schema.Field("postfix", &PathInfo::postfix);
}

PathInfo PathInfo::FromPostfix(std::string postfix, bool unique) {
  PathInfo path{.postfix = std::move(postfix)};
  path.SetUnique(unique);
  return path;
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  if (allow_local_lang && Languages::IsLocalStorage(lang)) return {};
  return IsUnique() ? prefix : ZuvSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
  const std::string root = GetRoot(lang, false);
  if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
  // Keeps the last folder of the root and what follows it: "a/b/" becomes "b/". If there is no
  // earlier slash, npos + 1 wraps to 0 and the whole root is kept.
  const size_t last = root.rfind('/');
  if (last == std::string::npos || last == 0) return root;
  return root.substr(root.rfind('/', last - 1) + 1);
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(lang, allow_local_lang, force_local) + SmallName(lang) + postfix;
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
  const std::string root = GetRoot(lang, allow_local_lang);
  // The version counts only under a root. Root "r/", platform "iOSBundles", version "3" and
  // postfix "x" give "r/iOSBundles/3/x" without a language; an empty root with the local root
  // "streaming" gives "streaming/iOSBundles/x". The root must bring its own closing slash.
  const std::string folder =
      root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
  return folder + SmallName(lang) + postfix;
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
  return Path(lang, kStreamingAssets, platform, version);
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(), ZuvSettings::settings().global_assets_version_folder());
}

// An empty root counts as local too.
bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const {
  return !GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::GetPlatformFolderName(Platform platform) {
  return fmt::format("{}Bundles", platform == Platform::Ios ? "iOS" : EnumName(platform));
}

}  // namespace Zuv
