#pragma once

#include "engine/core/steps.h"
#include "framework/core/application_info.h"
#include "platform/ads/ad_layer.h"

namespace Zuv {

namespace AppStore {

// The stores' names for the languages.
std::string GetLanguageISO2(SystemLanguage lang, Platform platform);

// Finds the publisher's most important app on its developer page in the store.
class AccountInfo {
 public:
  using Result = std::function<void(std::optional<std::string>)>;
  AccountInfo(Platform platform, Result result) : platform(platform), result(std::move(result)) {}
  // `result` hears once: the app's id, or nothing.
  void LoadMostImportantApp(const std::string& accountID);

  Platform platform;
  Result result;
};

// Reads an app's record from its store page, or from the iOS lookup service.
class ApplicationInfoLoader {
 public:
  using Loaded = std::function<void(std::optional<ApplicationInfo>)>;
  ApplicationInfoLoader(Platform platform, Loaded onLoaded) : platform(platform), onLoaded(std::move(onLoaded)) {}
  // `onLoaded` hears with the record or nothing; not at all for an empty answer.
  void LoadAppInfo(const std::string& url);

  static std::string GetAndroidAppInfoURL(std::string_view appId, SystemLanguage lang);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, SystemLanguage lang);

  Platform platform;
  Loaded onLoaded;
  // The record being filled.
  std::optional<ApplicationInfo> info;
};

}  // namespace AppStore

// Fills the ad layer's last page, which advertises another app of the publisher: from the cache when it is fresh,
// else from the store's pages, which are then cached for two days.
class LastPageAd {
 public:
  static constexpr const char* cacheTargetInfoFile = "LastPageAdTargetInfo.json";
  static constexpr const char* updateTargetTimeStampPref = "LastPageAdTaregetUpdaeTime";
  // Written into the cache folder, for whoever mends the markers, when an app page cannot be read. Not into the
  // working directory: the game may be started from any folder, and a downloaded page has no place among the player's.
  static constexpr const char* unreadablePageFile = "LastPageAdContent.data";
  static constexpr int kCacheDays = 2;
  static constexpr const char* kDefaultAdText = "Educational and entertaining games for Kids";

  static void Init();
  static bool TryInitFromCache();
  static void OnMostImportantAppLoaded(std::optional<std::string> appId);
  static void OnApplicationInfoLoaded(std::optional<ApplicationInfo> info);

  static std::string CachePath();
  static LastPageAdInfo DefaultContent();
};

}  // namespace Zuv
