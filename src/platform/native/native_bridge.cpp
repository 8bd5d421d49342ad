/*
 * Finds plug-ins by class name in a shared map that starts out with the vibrator and the notifier.
 */
#include "platform/native/native_bridge.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/core/slot.h"
#include "platform/native/local_notifier.h"
#include "platform/native/local_vibrator.h"

namespace {

struct Classes {
  // The transparent std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> by_name{
      {LocalVibrator::kClassName, std::make_shared<LocalVibrator>()},
      {LocalNotifier::kClassName, std::make_shared<LocalNotifier>()},
  };
};

engine::Slot<Classes> classes;

}  // namespace

void NativeClass::FailNoMethod(std::string_view method) {
  throw std::invalid_argument(fmt::format("no static method \"{}\" takes these arguments", method));
}

std::shared_ptr<NativeClass> NativeBridge::FindClass(std::string_view name) {
  const auto found = classes->by_name.find(name);
  return found == classes->by_name.end() ? nullptr : found->second;
}

void NativeBridge::Install(std::string name, std::shared_ptr<NativeClass> plug_in) {
  // A null plug-in stays in the map as an entry, and FindClass then returns null just as it does
  // for an unknown name.
  classes->by_name[std::move(name)] = std::move(plug_in);
}
