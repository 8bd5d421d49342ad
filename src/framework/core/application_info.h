#pragma once

#include "engine/device/device.h"
#include "engine/prelude.h"
#include "engine/storage/json.h"

namespace Zuv {

// An app's record in a store. The fields are named like the keys of its JSON form.
struct ApplicationInfo {
  static ApplicationInfo FromJson(const Json& json);
  Json ToJson() const;

  // This app's own: from the cache folder, or else from the resources.
  static std::optional<ApplicationInfo> GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(Platform platform);

  const std::string& name() const { return trackName; }
  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& accountId() const { return artistId; }
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void set_imageURL(std::string address) { ipadScreenshotUrls = {std::move(address)}; }

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName, description, trackId, artistId, version, bundleId;
};

}  // namespace Zuv
