#pragma once

#include "engine/device/device.h"
#include "engine/prelude.h"

namespace Zuv {

// Who the app is in the stores. A link that the platform lacks is empty.
class ConstSettings {
 public:
  // The stores give their whole pages only to a browser.
  static constexpr std::string_view store_user_agent =
      "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

  static std::string GetApplicationAlias(Platform platform = Device::platform());
  static std::string GetApplicationMarketURL();
  static std::string GetMarketURL(std::string_view app_alias);
  // The store's list of the apps of a publisher, by its name.
  static std::string GetPublisherURL(std::string_view publisher);
  // The store link with campaign tags; an empty tag is left out.
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium = {}, std::string_view utm_campaign = {},
                                std::string_view bundleName = {});
  // The digits read as one number: "1.2.10" gives 1210. 1 when that fails.
  static uint32_t GetVersionNumber(std::string_view version_str = Device::app_version());
};

}  // namespace Zuv
