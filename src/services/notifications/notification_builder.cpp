/*
 * Turns notification settings from scene data into a scheduled notification. On Android OnCreated
 * queues BuildFrom with a delay, and Build runs the same path directly. BuildFrom picks the text
 * by language, changes the minutes in targetTime into an absolute time tomorrow and passes the
 * result to NativeNotifications. Repeating notifications leave a preference keyed by id, which
 * makes later runs skip them.
 */
#include "services/notifications/notification_builder.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace Zuv {

void NotificationBuilder::LocalizedNotify::Describe(Schema<LocalizedNotify>& schema) {
  schema.Field("lang", &LocalizedNotify::lang);
  schema.Field("title", &LocalizedNotify::title);
  schema.Field("message", &LocalizedNotify::message);
}

void NotificationBuilder::Describe(Schema<NotificationBuilder>& schema) {
  schema.Field("awakeBuild", &NotificationBuilder::awakeBuild);
  schema.Field("info", &NotificationBuilder::info);
  schema.Field("localizedText", &NotificationBuilder::localizedText);
}

void NotificationBuilder::OnCreated() {
  if (!awakeBuild || Device::platform() != Platform::Android) return;
  // The init-captures make the copies that BuildFrom is given. A captured `this` could dangle by
  // the time the call runs.
  DelayedCallHandler::Invoke([info = info, texts = localizedText] { BuildFrom(info, texts); }, kBuildDelay, false,
                             true);
}

void NotificationBuilder::BuildFrom(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& texts) {
  // Stays empty for a one-shot notification, which is therefore scheduled at each run and never
  // recorded.
  std::string built_key;
  if (info.repeatRate != 0) {
    // Drawn here and not left to Build, so that the key and the id sent to the plug-in agree. Id
    // 120 gives the key "BuildNotify_120".
    if (info.id == -1) info.id = NativeNotifications::Builder::RandomId();
    built_key = fmt::format("{}{}", built_pref_prefix, info.id);
    if (Preferences::Has(built_key)) return;
  }
  const LocalizedNotify* text = SelectText(texts, Device::language());
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");
  // The minutes are read before TargetTime overwrites them: 1110 becomes tomorrow's midnight plus
  // 66,600,000 ms, or 18:30. `info` is a copy, so the component keeps its minutes and can build
  // again.
  info.TargetTime(NativeNotifications::LocalMidnight(1) + info.targetTime * 60'000);
  info.title = text->title;
  info.message = text->message;
  // Remembered only once the plug-in has it, so that a failure is tried again at the next start.
  if (info.Build().delivered() && !built_key.empty()) {
    Preferences::SetString(built_key, "1");
    NextFrameCall::SavePrefs();
  }
}

// Tries the given language, then English, then the first entry; null comes back just for an empty
// list. The pointer leads into `texts` and lasts no longer than its elements.
const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(const std::vector<LocalizedNotify>& texts,
                                                                            SystemLanguage lang) {
  for (const SystemLanguage wanted : {lang, SystemLanguage::English}) {
    const auto found = std::ranges::find(texts, wanted, &LocalizedNotify::lang);
    if (found != texts.end()) return &*found;
  }
  return texts.empty() ? nullptr : &texts.front();
}

}  // namespace Zuv
