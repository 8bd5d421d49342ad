#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "framework/core/application_info.h"

namespace Zuv::AppStore {

// Reading the stores' pages. Their markup is the stores' own and changes over time: these are the markers that the
// game looks for, and a page that lacks them, or is short, cut or not text, gives nothing.
class StorePages {
 public:
  // The page's bytes from `offset`, `length` long, as UTF-8 with every broken sequence replaced; nothing when the
  // page does not reach that far.
  static std::optional<std::string> DecodeWindow(std::string_view page, size_t offset, size_t length_less);
  // Any bytes as UTF-8 with every broken sequence replaced.
  static std::string DecodeUtf8(std::string_view bytes);

  // The id of the publisher's first app on its developer page.
  static std::optional<std::string> MostImportantApp(std::string_view page, Platform platform);
  // An app's record from its page in the Android store. Nothing when its icon is not found; `decoded` then holds
  // the text that was searched.
  static std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page, ApplicationInfo info,
                                                         std::string* decoded = nullptr);
  // The first record of an answer of the iOS lookup service; nothing, which is logged, when it has none or is no JSON.
  static std::optional<ApplicationInfo> ParseIosLookup(std::string_view answer);

  // Letters, digits, dots and underscores for an Android package; digits for an iOS store id. An id from a page
  // goes into an address only when it is one.
  static bool IsAppId(std::string_view id, Platform platform);
  // Longer than 100 characters: the first 95 and "...".
  static std::string ShortDescription(std::string text);
};

}  // namespace Zuv::AppStore
