#pragma once

#include "engine/prelude.h"

namespace Zuv {

// On Android, reads the store's page at most once a day, and asks for an update when it offers a newer version.
class CheckVersionModule {
 public:
  // The entry point.
  static void StaticAwake();

  static void CheckVersion();
  static Steps DownloadVersionGooglePlay();
  // False when the page plainly names no version, which makes the check forget a known update.
  static bool ParsePage(std::string_view page);
  static void CompareVersion(const std::string& loadedVersion);

  static bool IsAvailableUpdateApp();
  // The request can be dismissed for two weeks; after that, dismissing it quits.
  static void ShowCheckResult();

  // With the store's version, after each comparison.
  static inline StaticEvent<const std::string&> OnVersionChecked;
};

}  // namespace Zuv
