/*
 * Chooses what the ad layer's last page shows and keeps a copy of it on disk. Init uses the cached
 * copy if it can; otherwise it hands over default content and starts two requests in turn, first
 * for the publisher's page and then for the app found there. Each answer comes back through a
 * callback, and the second one builds the link, stamps the time, hands the content over and saves
 * it. Failures that reach the callbacks go through Fallback, which tries the cache whatever its
 * age.
 */
#include "services/store/last_page_ad.h"

#include "engine/device/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"
#include "services/ads/ads_manager.h"
#include "services/store/store_pages.h"

namespace Zuv {
namespace {

using AppStore::StorePages;

// One GET with the browser's "User-Agent", answered on the main thread.
Steps Get(std::string address, std::function<void(const WebRequest&)> handler) {
  // The coroutine is suspended while the request runs, so the address and handler are taken by
  // value and the request lives in its frame. The handler gets a reference that is good only
  // during the call.
  WebRequest request(address, {.headers = {{"User-Agent", std::string(ConstSettings::store_user_agent)}}});
  co_await Until([&request] { return request.done(); });
  handler(request);
}

void StartGet(std::string address, std::function<void(const WebRequest&)> handler) {
  CoroutineHandler::Start(Get(std::move(address), std::move(handler)));
}

void Hand(const LastPageAdInfo& content) {
  // With no current manager the content is dropped, not kept for later.
  if (const Ref<MediationManager>& manager = AdsManager::current()) manager->last_page = content;
}

// The keys must match those read in TryInitFromCache, or a saved copy comes back without its
// fields.
Json ToJson(const LastPageAdInfo& content) {
  return Json::Object()
      .Set("headline", content.headline)
      .Set("adText", content.adText)
      .Set("destinationURL", content.destinationURL)
      .Set("imageURL", content.imageURL)
      .Set("iconURL", content.iconURL);
}

// When the cache gives nothing either, the content handed over earlier stays in place.
void Fallback(std::string_view warning) {
  AdsManager::LogWarning(warning);
  LastPageAd::TryInitFromCache();
}

}  // namespace

// The two stores want different things: the iOS code is a country's storefront, placed in the path
// of the lookup address, while the Android one is a language for the "hl" parameter. Japanese is
// therefore "jp" on iOS and "ja" on Android. Languages below that ignore the platform have one
// code that serves as both, such as "fr".
std::string AppStore::GetLanguageISO2(SystemLanguage lang, Platform platform) {
  const bool ios = platform == Platform::Ios;
  switch (lang) {
    case SystemLanguage::Arabic:
      return ios ? "bh" : "ar";
    case SystemLanguage::Chinese:
      return ios ? "hk" : "zh";
    case SystemLanguage::Czech:
      return ios ? "cz" : "cs";
    case SystemLanguage::Danish:
      return ios ? "dk" : "da";
    case SystemLanguage::Greek:
      return ios ? "gr" : "el";
    case SystemLanguage::Japanese:
      return ios ? "jp" : "ja";
    case SystemLanguage::Korean:
      return ios ? "kr" : "ko";
    case SystemLanguage::Swedish:
      return ios ? "se" : "sv";
    case SystemLanguage::Dutch:
      return "nl";
    case SystemLanguage::Finnish:
      return "fi";
    case SystemLanguage::French:
      return "fr";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Italian:
      return "it";
    case SystemLanguage::Norwegian:
      return "no";
    case SystemLanguage::Polish:
      return "pl";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Romanian:
      return "ro";
    case SystemLanguage::Russian:
      return "ru";
    case SystemLanguage::Spanish:
      return "es";
    case SystemLanguage::Thai:
      return "th";
    case SystemLanguage::Turkish:
      return "tr";
    default:
      return ios ? "us" : "en";
  }
}

void AppStore::AccountInfo::LoadMostImportantApp(const std::string& accountID) {
  const ZuvSettingsData& settings = ZuvSettings::settings();
  // The Android address continues with "&hl=en", so the account id has to bring its own path and
  // the start of a query.
  const std::string address = platform == Platform::Ios ? settings.ios_store_origin + "/us/developer/id" + accountID
                                                        : settings.android_store_origin + "/" + accountID + "&hl=en";
  // Platform and callback are copied into the handler because the AccountInfo may be gone when the
  // answer arrives; Init uses a temporary one.
  StartGet(address, [platform = platform, result = result](const WebRequest& request) {
    if (request.failed()) {
      Log::Warning("Load Account page error:{}", request.error());
      return result(std::nullopt);
    }
    result(StorePages::MostImportantApp(request.body(), platform));
  });
}

void AppStore::ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
  // Copies again, since the caller's loader is a local that ends before the answer comes.
  StartGet(url, [platform = platform, onLoaded = onLoaded, info = info](const WebRequest& request) {
    if (request.failed()) {
      Log::Warning("Load Application Page error:{}", request.error());
      return onLoaded(std::nullopt);
    }
    if (request.body().empty()) return Log::Error("Application info loaded empty data");
    // The iOS answer is a full record of its own, so `info` plays no part in it.
    if (platform == Platform::Ios) return onLoaded(StorePages::ParseIosLookup(request.body()));
    std::string decoded;
    std::optional<ApplicationInfo> parsed =
        StorePages::ParseAndroidPage(request.body(), info.value_or(ApplicationInfo{}), &decoded);
    if (!parsed) {
      Log::Warning("Parse wrong Applciation page");
      Utils::Try("LastPageAdContent",
                 [&] { Files::Write(Device::cache_folder() + "/" + LastPageAd::unreadablePageFile, decoded); });
    }
    onLoaded(std::move(parsed));
  });
}

std::string AppStore::ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, SystemLanguage lang) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", ZuvSettings::settings().android_store_origin, appId,
                     GetLanguageISO2(lang, Platform::Android));
}

std::string AppStore::ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId,
                                                                        SystemLanguage lang) {
  return fmt::format("{}/{}/lookup?id={}", ZuvSettings::settings().ios_lookup_origin,
                     GetLanguageISO2(lang, Platform::Ios), iTunesId);
}

std::string LastPageAd::CachePath() { return Device::cache_folder() + "/" + cacheTargetInfoFile; }

// The values are matched to the fields by position: headline, text, destination, image, icon.
LastPageAdInfo LastPageAd::DefaultContent() {
  const ZuvSettingsData& settings = ZuvSettings::settings();
  return {settings.publisher_name, kDefaultAdText,
          Device::platform() == Platform::Ios ? settings.ios_developer_page : settings.android_developer_page,
          settings.publisher_banner_url, settings.publisher_icon_url};
}

void LastPageAd::Init() {
  // A stamp one day old leads to the cache, one three days old to the store. Being offline also
  // leads to the cache, however old it is. If the cache cannot be used, the code goes on as if it
  // were stale.
  if (!Utils::HasTimePassed(updateTargetTimeStampPref, kCacheDays, true) ||
      Device::reachability() == Reachability::None) {
    if (TryInitFromCache()) return;
  }
  // Handed over before the requests start, so the last page has something to show while they run
  // or if they fail.
  Hand(DefaultContent());
  // The search starts from this game's own store record, as its account id is what names the
  // publisher's page.
  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  if (!own) return AdsManager::LogWarning("Last Page Ad init failed: AppStore info of current Application not found");
  if (own->accountId().empty()) {
    return AdsManager::LogWarning("Last Page Ad init failed: Acount ID for current Application not found");
  }
  AppStore::AccountInfo(Device::platform(), &OnMostImportantAppLoaded).LoadMostImportantApp(own->accountId());
}

void LastPageAd::OnMostImportantAppLoaded(std::optional<std::string> appId) {
  const Platform platform = Device::platform();
  // Whatever the page says goes into an address only when it is an app's id.
  if (!appId || !StorePages::IsAppId(*appId, platform)) {
    return Fallback("Last Page Ad init failed: Target Application ID not found");
  }
  // The id goes into the field that OnApplicationInfoLoaded checks for the platform: trackId on
  // iOS, bundleId on Android.
  ApplicationInfo record;
  std::string address;
  if (platform == Platform::Ios) {
    record.trackId = *appId;
    address = AppStore::ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(*appId, Device::language());
  } else {
    record.bundleId = *appId;
    address = AppStore::ApplicationInfoLoader::GetAndroidAppInfoURL(*appId, Device::language());
  }
  AppStore::ApplicationInfoLoader loader(platform, &OnApplicationInfoLoaded);
  loader.info = record;
  loader.LoadAppInfo(address);
}

void LastPageAd::OnApplicationInfoLoaded(std::optional<ApplicationInfo> info) {
  if (!info) return Fallback("Last Page Ad init failed: Target Application Info not loaded");
  const ZuvSettingsData& settings = ZuvSettings::settings();
  std::string destination;
  if (Device::platform() == Platform::Ios) {
    // Checked again because on iOS this id comes from the lookup answer, not from the one already
    // tested.
    if (!StorePages::IsAppId(info->trackId, Platform::Ios)) {
      return Fallback("Last Page Ad init failed: Target Application iTunes ID is empty");
    }
    const std::string page = fmt::format("{}/us/app/id{}", settings.ios_store_origin, info->trackId);
    // The Android rule is applied to an iOS bundle id on purpose of the link below: an id with a
    // hyphen, such as "com.my-game", fails it and gets the plain store page.
    if (!StorePages::IsAppId(info->bundleId, Platform::Android)) {
      destination = page;
    } else {
      const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
      // Argument 0, the track id, is used twice: as the first part of the host and as "isi". When
      // this game's own record is missing, the campaign is left empty.
      destination = fmt::format(
          "https://{0}.{1}/?link={2}&ibi={3}&isi={0}&utm_source=ZuvTargetAd&utm_medium=zuv_lastpage&utm_campaign={4}"
          "&efr=1",
          info->trackId, settings.ios_short_link_domain, page, info->bundleId, own ? own->trackId : "");
    }
  } else {
    if (!StorePages::IsAppId(info->bundleId, Platform::Android)) {
      return Fallback("Last Page Ad init failed: Target Application bundle ID is empty");
    }
    // In the referrer, %3D stands for "=" and %26 for "&", so the whole campaign text stays one
    // parameter of the store address.
    destination = fmt::format(
        "{}/store/apps/details?id={}&referrer=utm_source%3DZuvTargetAd%26utm_medium%3Dzuv_lastpage%26utm_campaign%3D{}",
        settings.android_store_origin, info->bundleId, Device::app_id());
  }
  const LastPageAdInfo content{info->name(), StorePages::ShortDescription(info->description), destination,
                               info->imageURL(), info->iconURL()};
  // Set only once a usable record has arrived, so after a failed attempt the next Init asks the
  // store again.
  Utils::SetCurrentTimeToPref(updateTargetTimeStampPref);
  Hand(content);
  // Replaced whole or not at all, so a stop half way leaves the last good copy.
  Utils::Try("Save Last Page Ad Content to cache", [&] { Files::Write(CachePath(), ToJson(content).ToText()); });
}

// Does not look at the age of the copy; that is decided in Init, which lets Fallback use an old
// one. False means that nothing was handed over.
bool LastPageAd::TryInitFromCache() {
  if (!Files::Exists(CachePath())) return false;
  LastPageAdInfo content;
  const bool read = Utils::Try("Read Last Page Ad Content from Cache", [&] {
    const Json json = Json::Parse(Files::Read(CachePath()));
    content = {json["headline"].AsString(), json["adText"].AsString(), json["destinationURL"].AsString(),
               json["imageURL"].AsString(), json["iconURL"].AsString()};
  });
  // A copy without a destination counts as unreadable, since the ad would lead nowhere.
  if (!read || content.destinationURL.empty()) return false;
  Hand(content);
  AdsManager::Log("Last Page Ad init from cache");
  return true;
}

}  // namespace Zuv
