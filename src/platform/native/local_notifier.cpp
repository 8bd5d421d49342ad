/*
 * Answers the notification plug-in's static methods by editing a JSON array in a file. CallStatic
 * picks the method by its name and its argument types together. A change loads the array, alters
 * it and stores it whole, so the file is the only state and the next call sees it. A call that
 * matches no method throws.
 */
#include "platform/native/local_notifier.h"

#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace {

std::string FilePath() { return engine::Device::data_folder() + "/notifications.json"; }

engine::Json Load() {
  const std::string path = FilePath();
  engine::Json list = engine::Files::Exists(path) ? engine::Json::Parse(engine::Files::Read(path)) : engine::Json();
  // A missing file, or one that holds something other than an array, gives an empty list.
  return list.type() == engine::Json::Type::Array ? list : engine::Json::Array();
}

void Store(const engine::Json& list) { engine::Files::Write(FilePath(), list.ToText(2)); }

// Without the one of that id.
engine::Json Without(const engine::Json& list, std::int64_t id) {
  engine::Json kept = engine::Json::Array();
  for (const engine::Json& each : list.items()) {
    if (each["id"].AsInteger(-1) != id) kept.Add(each);
  }
  return kept;
}

}  // namespace

NativeValue LocalNotifier::CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) {
  if (method == "initNotification" && Takes<NativeActivity, std::string>(arguments)) {
    const engine::Json notification = engine::Json::Parse(std::get<std::string>(arguments[1]));
    // JSON that is not an object is refused before the stored list is touched.
    if (notification.type() != engine::Json::Type::Object) FailNoMethod(method);
    // Dropping the old entry first keeps one for each id: scheduling id 7 twice leaves the later
    // one, at the end of the list.
    engine::Json list = Without(Load(), notification["id"].AsInteger(-1));
    list.Add(notification);
    Store(list);
    return {};
  }
  if (method == "cancelNotificationById" && Takes<NativeActivity, int>(arguments)) {
    Store(Without(Load(), std::get<int>(arguments[1])));
    return {};
  }
  if (method == "cancelAllNotification" && Takes<NativeActivity>(arguments)) {
    Store(engine::Json::Array());
    return {};
  }
  // The stand-in keeps nothing that could be paused, obsolete or launched from.
  if ((method == "restoreNotifications" || method == "cancelObsoleteNotifications") &&
      Takes<NativeActivity>(arguments)) {
    return {};
  }
  // The result is an empty string and not "nothing", so a caller that expects a string still finds
  // one.
  if (method == "getLastIntentContent" && Takes<NativeActivity>(arguments)) return std::string();
  if (method == "getAllSavedNotificationsString" && Takes<NativeActivity>(arguments)) {
    std::string text;
    const engine::Json list = Load();
    for (const engine::Json& each : list.items()) {
      text += fmt::format("#{} {} | {} at {}\n", each["id"].AsInteger(), each["title"].AsString(),
                          each["message"].AsString(), each["targetTime"].AsInteger());
    }
    return text;
  }
  // Reached by an unknown name and also by a known one with the wrong arguments.
  FailNoMethod(method);
}
