#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/system_language.h"

namespace engine {

enum class Platform { Desktop, Android, Ios, Editor };
enum class Reachability { None, CarrierData, LocalNetwork };

// What the machine is made of, for testers.
struct Hardware {
  std::string operating_system;
  int processor_count = 0;
  int processor_megahertz = 0;
  int memory_megabytes = 0;
  int graphics_megabytes = 0;  // 0 when the driver does not tell
};

// Facts about the device and the app on it, and the few things that the app may ask of it.
class Device {
 public:
  static Platform platform();
  static bool is_mobile();  // Android or iOS
  static bool is_editor();
  static bool is_development_build();

  static const std::string& app_id();
  static const std::string& app_version();
  // For files that last, and for those that the system may clear. Neither ends in a slash.
  static const std::string& data_folder();
  static const std::string& cache_folder();

  static SystemLanguage language();
  // Always None on the desktop platform.
  static Reachability reachability();
  static Hardware hardware();

  // The date, in milliseconds since 1970-01-01 00:00 UTC, and how far the local clock is ahead of that.
  static std::int64_t utc_milliseconds();
  static int local_offset_seconds();

  // Hands an http, https or market link to the system. Anything else is refused with a warning.
  static bool OpenLink(std::string_view link);
  // Ends the app after this frame.
  static void Quit();
  static bool quit_requested();
};

}  // namespace engine
