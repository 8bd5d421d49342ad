#pragma once

#include "engine/prelude.h"
#include "platform/native/native_bridge.h"

namespace Zuv {

// Local notifications, scheduled by the notification plug-in of the app's Android side. Elsewhere every call does
// nothing. After the plug-in has failed once it is left alone for the rest of the run.
class NativeNotifications {
 public:
  static constexpr const char* defaultBackgroundName = "zuv_style_1";
  static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
  static constexpr const char* defaultStyleName = "zuv_notification_default";
  static constexpr const char* native_android_class_name = "zav.evavizivid.uverodidavir.Arodadaredur";
  static constexpr const char* obsolete_pref = "ObsoleteNotifications";

  enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  // One notification, sent to the plug-in as JSON.
  struct Builder {
    static void Describe(Schema<Builder>& schema);

    Builder() = default;
    Builder(int id, std::string title, std::string message);
    // With a random id.
    Builder(std::string title, std::string message);

    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay) { return DelayMillis(delay * 1000); }
    // Milliseconds since 1970-01-01 00:00 UTC.
    Builder& TargetTime(int64_t utc_milliseconds);
    // The next such day from today (today itself when it is that day), one minute past local midnight and then the
    // hours and minutes.
    Builder& TargetTime(DayOfWeek day, int hours, int minutes);
    Builder& RepeatMillis(int64_t rate);
    Builder& RepeatSeconds(int64_t rate) { return RepeatMillis(rate * 1000); }
    Builder& RepeatDays(int64_t days) { return RepeatMillis(days * kMillisecondsPerDay); }
    Builder& OpenIntent(std::string info);
    Builder& OpenUrl(std::string address);
    Builder& Sound(bool enabled);
    Builder& VisibleIcon(bool is_visible);
    Builder& Background(std::string res_name);
    Builder& SmallIcon(std::string small_icon_name);
    Builder& StyleType(std::string name);
    // Schedules it. delivered() then says whether the plug-in took it.
    Builder& Build();

    std::string ToJson() const;
    bool delivered() const { return delivered_; }
    static int RandomId();

    static constexpr int64_t kMillisecondsPerDay = 86'400'000;

    int id = -1;
    std::string title, message;
    int64_t targetTime = 0, repeatRate = 0;
    std::string intentInfo;
    int sound = 1, visibleIcon = 1;
    std::string url;
    std::string backgroundName = defaultBackgroundName;
    std::string smallIconName = defaultSmallIconName;
    std::string styleName = defaultStyleName;

   private:
    bool delivered_ = false;
  };

  static void CancelById(int id);
  static void CancelAllNotifications();
  static void RestorePausedNotifications();
  static void CancelObsoleteNotifications();
  // Empty when the call was skipped or failed.
  static std::string GetLaunchIntent();
  static std::string GetAllNotifications();

  // False when the call was skipped or failed.
  static bool CallNative(std::string_view name, std::vector<NativeValue> args = {});
  static std::optional<std::string> CallNativeText(std::string_view name, std::vector<NativeValue> args = {});
  static NativeActivity GetActivity() { return NativeBridge::CurrentActivity(); }

  // The local date's midnight that begins the day `days_ahead` from today, in UTC milliseconds.
  static int64_t LocalMidnight(int days_ahead);

 private:
  static std::optional<NativeValue> Call(std::string_view name, const std::vector<NativeValue>& args);
};

}  // namespace Zuv
