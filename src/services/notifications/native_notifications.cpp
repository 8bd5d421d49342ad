/*
 * Collects the settings of one notification in a chain of setters, turns them into JSON and hands
 * them to the Android plug-in. Setters just store values; Build checks them, fills in a missing id
 * and sends the lot. All native calls pass through Call, which filters by platform, finds the
 * class and turns failures into an empty optional. The wrappers above it reduce that to a bool or
 * a text. Call shares the valid_class flag between them, so one failure silences later calls of
 * any kind.
 */
#include "services/notifications/native_notifications.h"

#include "engine/device/device.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Zuv {
namespace {

// The range RandomId draws from. A draw is not compared with ids already in use, so give an
// explicit id to a notification that must be found again by CancelById.
constexpr int kFirstRandomId = 50, kLastRandomId = 1499;
constexpr int64_t kMillisecondsPerMinute = 60'000;
// 1970-01-01 was a Thursday.
constexpr int kFirstDayOfWeek = 4;

Slot<bool> valid_class{true};

// UTC shifted by the local offset, so that dividing by a day's length splits at local midnight.
// The result is good for counting days but is not a real instant; take the offset off again before
// using it as a target time.
int64_t LocalNow() { return Device::utc_milliseconds() + int64_t{Device::local_offset_seconds()} * 1000; }

// Rounds down, where plain C++ division rounds toward zero. FloorDiv(-1, 86400000): the quotient
// is 0, the remainder is not zero and the signs differ, so 1 is taken off and the result is -1. b
// must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

// These names are the same as the keys in ToJson. delivered_ is left out because it is a result of
// Build and not a setting.
void NativeNotifications::Builder::Describe(Schema<Builder>& schema) {
  schema.Field("id", &Builder::id);
  schema.Field("title", &Builder::title);
  schema.Field("message", &Builder::message);
  schema.Field("targetTime", &Builder::targetTime);
  schema.Field("repeatRate", &Builder::repeatRate);
  schema.Field("intentInfo", &Builder::intentInfo);
  schema.Field("sound", &Builder::sound);
  schema.Field("visibleIcon", &Builder::visibleIcon);
  schema.Field("url", &Builder::url);
  schema.Field("backgroundName", &Builder::backgroundName);
  schema.Field("smallIconName", &Builder::smallIconName);
  schema.Field("styleName", &Builder::styleName);
}

NativeNotifications::Builder::Builder(int id, std::string title, std::string message)
    : id(id), title(std::move(title)), message(std::move(message)) {}

// The id is drawn here at once, whereas a default-made builder keeps -1 until Build.
NativeNotifications::Builder::Builder(std::string title, std::string message)
    : Builder(RandomId(), std::move(title), std::move(message)) {}

int NativeNotifications::Builder::RandomId() { return Random::Int(kFirstRandomId, kLastRandomId + 1); }

// The delay counts from this call, not from Build, so a builder kept for a while comes due
// correspondingly sooner after it is built.
NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(int64_t delay) {
  targetTime = Device::utc_milliseconds() + delay;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(int64_t utc_milliseconds) {
  targetTime = utc_milliseconds;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(DayOfWeek day, int hours, int minutes) {
  // Number of the local day since 1970-01-01. Day 0 gives (0 + 4) % 7 = 4, Thursday in DayOfWeek,
  // which counts from Sunday as 0.
  const int64_t today = FloorDiv(LocalNow(), kMillisecondsPerDay);
  const int weekday = static_cast<int>((today + kFirstDayOfWeek) % 7);
  // Adding 7 keeps the difference from going negative before the remainder is taken. From Friday
  // (5) to Monday (1): (1 - 5 + 7) % 7 = 3 days.
  const int days_ahead = (static_cast<int>(day) - weekday + 7) % 7;
  // For 9:30 the sum is 1 + 540 + 30 = 571 minutes, so the target is 09:31 local time.
  return TargetTime(LocalMidnight(days_ahead) + (1 + hours * 60 + minutes) * kMillisecondsPerMinute);
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatMillis(int64_t rate) {
  repeatRate = rate;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string info) {
  intentInfo = std::move(info);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenUrl(std::string address) {
  url = std::move(address);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Sound(bool enabled) {
  // Kept as 0 or 1 because the JSON carries a number here, as it does for visibleIcon.
  sound = enabled ? 1 : 0;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::VisibleIcon(bool is_visible) {
  visibleIcon = is_visible ? 1 : 0;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string res_name) {
  backgroundName = std::move(res_name);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::SmallIcon(std::string small_icon_name) {
  smallIconName = std::move(small_icon_name);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::StyleType(std::string name) {
  styleName = std::move(name);
  return *this;
}

// The keys form the contract with the plug-in. A renamed member must keep its old key here.
std::string NativeNotifications::Builder::ToJson() const {
  return Json::Object()
      .Set("id", id)
      .Set("title", title)
      .Set("message", message)
      .Set("targetTime", targetTime)
      .Set("repeatRate", repeatRate)
      .Set("intentInfo", intentInfo)
      .Set("sound", sound)
      .Set("visibleIcon", visibleIcon)
      .Set("url", url)
      .Set("backgroundName", backgroundName)
      .Set("smallIconName", smallIconName)
      .Set("styleName", styleName)
      .ToText();
}

NativeNotifications::Builder& NativeNotifications::Builder::Build() {
  // Cleared first, so that an early return or a failed call can't leave the result of an earlier
  // Build standing.
  delivered_ = false;
  // One-time cleanup, remembered in the preferences. It comes before initNotification, so the
  // cancelling is over when the new notification is handed over.
  if (Preferences::GetInt(obsolete_pref) != 1) {
    Preferences::SetInt(obsolete_pref, 1);
    NextFrameCall::SavePrefs();
    CancelObsoleteNotifications();
  }
  // Zero is the default of targetTime and stands for "not set".
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return *this;
  }
  // The drawn id stays in the builder, so a second Build sends the same one.
  if (id == -1) id = RandomId();
  // Delivered means that the call came back with a value; the value itself is not looked at.
  delivered_ = CallNative("initNotification", {GetActivity(), ToJson()});
  // Logged whether or not the plug-in took it, so the settings can also be checked on other
  // platforms.
  if (Device::is_development_build()) {
    Log::Info(
        "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall Icon: "
        "{}\nIcon: {}\nTarget URL: {}",
        id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
  }
  return *this;
}

void NativeNotifications::CancelById(int id) { CallNative("cancelNotificationById", {GetActivity(), id}); }
void NativeNotifications::CancelAllNotifications() { CallNative("cancelAllNotification", {GetActivity()}); }
void NativeNotifications::RestorePausedNotifications() { CallNative("restoreNotifications", {GetActivity()}); }
void NativeNotifications::CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications", {GetActivity()}); }
std::string NativeNotifications::GetLaunchIntent() {
  return CallNativeText("getLastIntentContent", {GetActivity()}).value_or("");
}
std::string NativeNotifications::GetAllNotifications() {
  return CallNativeText("getAllSavedNotificationsString", {GetActivity()}).value_or("");
}

bool NativeNotifications::CallNative(std::string_view name, std::vector<NativeValue> args) {
  return Call(name, args).has_value();
}

// Gives nullopt both when the call did not happen and when it returned something other than a
// string. The pointer looks into the local result, so the text is copied on return.
std::optional<std::string> NativeNotifications::CallNativeText(std::string_view name, std::vector<NativeValue> args) {
  const std::optional<NativeValue> result = Call(name, args);
  const auto* text = result ? std::get_if<std::string>(&*result) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<NativeValue> NativeNotifications::Call(std::string_view name, const std::vector<NativeValue>& args) {
  // The platform is tested before the class lookup. Elsewhere than on Android the call ends here
  // quietly, with no error logged and valid_class untouched.
  if (!*valid_class || Device::platform() != Platform::Android) return std::nullopt;
  const std::shared_ptr<NativeClass> plug_in = NativeBridge::FindClass(native_android_class_name);
  if (!plug_in) {
    *valid_class = false;
    Log::Error("NativeNotifications: {} class not found", native_android_class_name);
    return std::nullopt;
  }
  // Callers get an empty optional in place of a std::exception, and the cleared flag keeps the
  // same error from being logged over and over.
  try {
    return plug_in->CallStatic(name, args);
  } catch (const std::exception& e) {
    Log::Error("NativeNotifications: Exeption in method {} with {} args\n{}", name, args.size(), e.what());
    *valid_class = false;
    return std::nullopt;
  }
}

// The day number is found in local time, then the offset is taken off to return to UTC. With an
// offset of +2 hours and UTC at day 10, 23:00, the local time is day 11, 01:00; days_ahead 1 gives
// day 12 minus 2 hours, which is day 11, 22:00 UTC.
int64_t NativeNotifications::LocalMidnight(int days_ahead) {
  const int64_t today = FloorDiv(LocalNow(), Builder::kMillisecondsPerDay);
  return (today + days_ahead) * Builder::kMillisecondsPerDay - int64_t{Device::local_offset_seconds()} * 1000;
}

}  // namespace Zuv
