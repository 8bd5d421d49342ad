#pragma once

#include "engine/device/system_language.h"
#include "services/notifications/native_notifications.h"

namespace Zuv {

// Schedules one notification for tomorrow, in the player's language, a few seconds after it is made.
class NotificationBuilder : public Component {
 public:
  struct LocalizedNotify {
    static void Describe(Schema<LocalizedNotify>& schema);
    SystemLanguage lang = SystemLanguage::English;
    std::string title, message;
  };

  static constexpr float kBuildDelay = 3;
  static constexpr const char* built_pref_prefix = "BuildNotify_";

  static void Describe(Schema<NotificationBuilder>& schema);
  void OnCreated() override;
  void Build() { BuildFrom(info, localizedText); }

  // Works on copies, so that it can run after the scene that asked for it has gone.
  static void BuildFrom(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& texts);
  static const LocalizedNotify* SelectText(const std::vector<LocalizedNotify>& texts, SystemLanguage lang);

  bool awakeBuild = true;
  // Its targetTime is minutes after midnight.
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;
};

}  // namespace Zuv
