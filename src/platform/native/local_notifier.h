#pragma once

#include "platform/native/native_bridge.h"

// Stands in for the notification plug-in. It shows nothing: it keeps the scheduled notifications, as the JSON that it
// was given, in "notifications.json" in the data folder, so that they outlast a restart and a tester can read them.
class LocalNotifier final : public NativeClass {
 public:
  static constexpr const char* kClassName = "zav.evavizivid.uverodidavir.Arodadaredur";

  NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) override;
};
