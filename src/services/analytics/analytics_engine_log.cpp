/*
 * Forwards game events to the engine's analytics, with field values turned into text. Subscrbe
 * sets the iOS privacy options before it attaches Log, which then sorts events into bare ones,
 * screens and the rest.
 */
#include "services/analytics/analytics_engine_log.h"

#include "framework/core/awake_static.h"
#include "framework/core/utils.h"
#include "platform/analytics/analytics_services.h"

namespace Zuv::AnalyticsLog {

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  if (Device::platform() == Platform::Ios) {
    EngineAnalytics::set_limit_user_tracking(true);
    EngineAnalytics::set_device_stats_enabled(false);
  }
  // Detaching first keeps a single handler however often this runs, so no event is sent twice.
  AnalyticsManager::OnLogEvent() -= &AnalyticsEngineLog::Log;
  AnalyticsManager::OnLogEvent() += &AnalyticsEngineLog::Log;
}

void AnalyticsEngineLog::Log(const std::string& event_name, const AnalyticsManager::Fields& fields) {
  Utils::Try("AnalyticsEngineLog", [&] {
    // These two go out by name alone; their fields are dropped.
    if (event_name == "CloseApplication" || event_name == "StartApplication") {
      return EngineAnalytics::CustomEvent(event_name);
    }
    std::map<std::string, EngineAnalytics::Value> values;
    if (event_name == "LogScreen") {
      if (fields.empty()) return;
      const auto message =
          std::ranges::find(fields, "message", &std::pair<std::string, AnalyticsManager::Value>::first);
      // The throw skips the sending below, so a screen without its name is not reported.
      if (message == fields.end()) throw std::invalid_argument("a screen event without \"message\"");
      values.emplace("screen", AnalyticsManager::ToText(message->second));
    } else {
      // In the loop below, a key that occurs twice keeps its last value.
      if (fields.empty()) return EngineAnalytics::CustomEvent(event_name);
      // Only text, 32-bit whole numbers and single floats go through as they are; our numbers are wider.
      for (const auto& [key, value] : fields) values.insert_or_assign(key, AnalyticsManager::ToText(value));
    }
    EngineAnalytics::CustomEvent(event_name, values);
  });
}

}  // namespace Zuv::AnalyticsLog
