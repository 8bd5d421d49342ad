#pragma once

#include <variant>

#include "engine/prelude.h"

namespace Zuv {

// A value's name is the name of the event that is sent.
enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

// Checks analytics events and hands them to the sinks, on mobile platforms only. From its first use it also logs the
// app's start and each new scene.
class AnalyticsManager {
 public:
  using Value = std::variant<std::string, int64_t, double>;
  using Fields = std::vector<std::pair<std::string, Value>>;

  static Event<const std::string&, const Fields&>& OnLogEvent();
  // May rename the screen, or blank it to send nothing.
  static Event<std::string&, Scene&>& OnScreenViewLog();

  // Above 0, it is added to the screens' names.
  static int game_mode();
  static void set_game_mode(int mode);
  static std::string_view log_tag();

  static void Log(AnalyticsEvents event_name, std::string_view value = {});
  static void Log(const std::string& event_name, const Fields& fields = {});
  static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }
  static void OnActiveSceneChanged(const std::string& previous, const std::string& next);

  static std::string ToText(const Value& value);
  static std::string ConvertFieldsToString(const Fields& fields);
  static bool validateParam(std::string_view param);
};

}  // namespace Zuv
