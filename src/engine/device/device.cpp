/*
 * Answers questions about the device, mostly by passing them to the current host: its settings
 * tell the app's identity, language and folders, and its virtual calls give the clock, the network
 * and links. Those need a live Host, since Host::current() throws without one. Hardware facts come
 * straight from the operating system, and the quit request is kept in a Slot, so it starts as
 * false again for the next app.
 */
#include "engine/device/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/device/host.h"

namespace engine {
namespace {

Slot<bool> quitting;

const HostSettings& Settings() { return Host::current().settings(); }

bool IsAllowedLink(std::string_view link) {
  const size_t scheme_end = link.find("://");
  if (scheme_end == std::string_view::npos || scheme_end + 3 == link.size()) return false;
  // Taken as unsigned char, bytes from 0x80 up do not turn negative and pass for control
  // characters.
  if (std::any_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  const std::string_view scheme = link.substr(0, scheme_end);
  return EqualIgnoringCase(scheme, "http") || EqualIgnoringCase(scheme, "https") || EqualIgnoringCase(scheme, "market");
}

int ProcessorMegahertz() {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    // The first core speaks for all: from "cpu MHz : 2400.123" atoi skips the blank and stops at
    // the point, giving 2400. Without such a line the answer is 0.
    if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
  }
  return 0;
}

}  // namespace

Platform Device::platform() { return Settings().platform; }
bool Device::is_mobile() { return platform() == Platform::Android || platform() == Platform::Ios; }
bool Device::is_editor() { return platform() == Platform::Editor; }
bool Device::is_development_build() { return Settings().development_build || is_editor(); }

const std::string& Device::app_id() { return Settings().app_id; }
const std::string& Device::app_version() { return Settings().app_version; }
const std::string& Device::data_folder() { return Settings().data_folder; }
const std::string& Device::cache_folder() { return Settings().cache_folder; }

SystemLanguage Device::language() { return LanguageOfLocale(Settings().locale); }

Reachability Device::reachability() {
  // Web requests are refused while this is None, so none begins on the desktop platform.
  return platform() == Platform::Desktop ? Reachability::None : Host::current().reachability();
}

Hardware Device::hardware() {
  utsname system{};
  uname(&system);
  // Pages times page size is bytes, and the shift makes them megabytes: 2097152 pages of 4096
  // bytes give 8192. The graphics memory stays 0 here.
  return {.operating_system = fmt::format("{} {}", system.sysname, system.release),
          .processor_count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
          .processor_megahertz = ProcessorMegahertz(),
          .memory_megabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

std::int64_t Device::utc_milliseconds() { return Host::current().utc_milliseconds(); }
int Device::local_offset_seconds() { return Host::current().local_offset_seconds(); }

bool Device::OpenLink(std::string_view link) {
  if (IsAllowedLink(link)) return Host::current().OpenLink(std::string(link));
  Log::Warning("The link \"{}\" is not opened: only http, https and market links are", link);
  return false;
}

void Device::Quit() { *quitting = true; }
bool Device::quit_requested() { return *quitting; }

}  // namespace engine
