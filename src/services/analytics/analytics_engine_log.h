#pragma once

#include "framework/core/analytics_manager.h"

namespace Zuv::AnalyticsLog {

// Passes the game's analytics events on to the engine's own analytics service.
class AnalyticsEngineLog {
 public:
  // Before the first scene: attaches Log once.
  static void Subscrbe();
  static void Log(const std::string& event_name, const AnalyticsManager::Fields& fields);
};

}  // namespace Zuv::AnalyticsLog
