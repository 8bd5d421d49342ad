#include "framework/core/const_settings.h"

#include <charconv>

#include "framework/core/application_info.h"
#include "framework/core/zuv_settings.h"

namespace Zuv {
namespace {

std::string Tag(std::string_view key, std::string_view value) {
  return value.empty() ? "" : fmt::format("{}{}", key, value);
}

// A name as it may stand in a link: "Brulo Games" is "Brulo%20Games".
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias(Platform platform) {
  if (platform != Platform::Ios) return Device::app_id();
  const auto record = ApplicationInfo::GetCurrent();
  return record && record->bundleId == Device::app_id() ? record->trackId : "";
}

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "zuv_referral", {}, alias);
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  if (Device::platform() == Platform::Desktop) return {};
  if (Device::platform() != Platform::Ios) return fmt::format("market://details?id={}", app_alias);
  const std::string& host = ZuvSettings::settings().ios_store_host;
  return host.empty() ? "" : fmt::format("https://{}/us/app/id{}", host, app_alias);
}

std::string ConstSettings::GetPublisherURL(std::string_view publisher) {
  if (publisher.empty()) return {};
  switch (Device::platform()) {
    case Platform::Android:
      return "market://search?q=pub:" + Escaped(publisher);
    case Platform::Ios: {
      const std::string& host = ZuvSettings::settings().ios_store_host;
      return host.empty() ? "" : fmt::format("https://{}/developer/{}", host, Escaped(publisher));
    }
    default:
      return {};
  }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
  const std::string link = GetMarketURL(app_alias);
  if (link.empty() || utm_source.empty()) return link;
  if (Device::platform() == Platform::Android) {
    return link + Tag("&referrer=utm_source%3D", utm_source) + Tag("%26utm_medium%3D", utm_medium) +
           Tag("%26utm_campaign%3D", utm_campaign);
  }
  if (Device::platform() != Platform::Ios) return link;

  const ZuvSettingsData& settings = ZuvSettings::settings();
  return fmt::format("https://{0}.{1}/?link=https://{2}/app/apple-store/id{0}", app_alias,
                     settings.ios_short_link_domain, settings.ios_store_host) +
         (bundleName.empty() ? "" : Tag("&ibi=", bundleName) + Tag("&isi=", app_alias)) +
         Tag("&utm_source=", utm_source) + Tag("&utm_medium=", utm_medium) + Tag("&utm_campaign=", utm_campaign) +
         "&efr=1";
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  std::string digits(version_str);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  uint32_t number = 1;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace Zuv
