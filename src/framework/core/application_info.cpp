#include "framework/core/application_info.h"

#include "engine/storage/files.h"
#include "framework/core/utils.h"

namespace Zuv {
namespace {

constexpr std::pair<std::string_view, std::string ApplicationInfo::*> kTexts[] = {
    {"artworkUrl100", &ApplicationInfo::artworkUrl100},
    {"trackName", &ApplicationInfo::trackName},
    {"description", &ApplicationInfo::description},
    {"trackId", &ApplicationInfo::trackId},
    {"artistId", &ApplicationInfo::artistId},
    {"version", &ApplicationInfo::version},
    {"bundleId", &ApplicationInfo::bundleId}};

Slot<std::optional<ApplicationInfo>> current;

std::optional<ApplicationInfo> Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const Json json = Json::Parse(text);
  if (json.type() != Json::Type::Object) throw std::runtime_error("a store record must be a JSON object");
  return ApplicationInfo::FromJson(json);
}

}  // namespace

ApplicationInfo ApplicationInfo::FromJson(const Json& json) {
  ApplicationInfo info;
  for (const auto& [key, text] : kTexts) {
    // The store's lookup gives its ids as numbers.
    const Json& value = json[key];
    info.*text = value.type() == Json::Type::Integer ? std::to_string(value.AsInteger()) : value.AsString();
  }
  for (const Json& address : json["ipadScreenshotUrls"].items()) info.ipadScreenshotUrls.push_back(address.AsString());
  return info;
}

Json ApplicationInfo::ToJson() const {
  Json json = Json::Object(), images = Json::Array();
  for (const auto& [key, text] : kTexts) json.Set(key, this->*text);
  for (const std::string& address : ipadScreenshotUrls) images.Add(address);
  return json.Set("ipadScreenshotUrls", images);
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  const std::string file = Device::cache_folder() + "/AppStoreInfo.json";
  if (!*current && Files::Exists(file)) {
    Utils::Try("Read AppStore Info from Cache", [&] { *current = Parse(Files::Read(file)); });
  }
  return *current ? *current : GetCurrentFromResources(Device::platform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
  if (platform != Platform::Android && platform != Platform::Ios) return std::nullopt;
  const std::string_view name = platform == Platform::Android ? "AndroidAppStoreInfo" : "iOSAppStoreInfo";
  const std::string text = Content::Read(fmt::format("{}{}.json", Content::kResources, name)).value_or("");
  std::optional<ApplicationInfo> info;
  Utils::Try("Read AppStore Info from Resources", [&] { info = Parse(text); });
  if (info) *current = info;
  return info;
}

}  // namespace Zuv
