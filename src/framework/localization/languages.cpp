#include "framework/localization/languages.h"

#include "framework/core/zuv_settings.h"

namespace Zuv::Localization {

int Languages::IndexOfLocalStorage(Language lang) {
  const auto& stored = ZuvSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(stored, lang);
  return lang == Language::None || found == stored.end() ? -1 : static_cast<int>(found - stored.begin());
}

}  // namespace Zuv::Localization
