/*
 * Settles one language for all callers: the first read takes the saved name or else the device's
 * language, and later reads return what is held.
 */
#include "game/minigames/volleyball/kit/localization.h"

#include "engine/core/names.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace Assets::Scripts::All {

namespace {

constexpr std::string_view kKey = "PlayerLocalization";

Local OfDevice() {
  switch (Device::language()) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
      return Local::RUS;
    case SystemLanguage::French:
      return Local::FRA;
    case SystemLanguage::Portuguese:
      return Local::PORT;
    case SystemLanguage::Spanish:
      return Local::ISP;
    default:
      return Local::ENG;
  }
}

}  // namespace

Local Localization::local() {
  if (*local_ != Local::none) return *local_;
  const std::optional<Local> stored = ParseEnum<Local>(Preferences::GetString(kKey, "none"));
  // Going through set_local also saves the choice and raises OnLocalizationChange, so a first read
  // can call listeners. A saved name that is no Local, or is "none", falls back to the device.
  set_local(stored && *stored != Local::none ? *stored : OfDevice());
  return *local_;
}

void Localization::set_local(Local local) {
  if (local == Local::none || local == *local_) return;
  *local_ = local;
  Preferences::SetString(kKey, EnumName(local));
  OnLocalizationChange(local);
}

}  // namespace Assets::Scripts::All
