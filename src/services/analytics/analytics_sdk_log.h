#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/analytics_services.h"

namespace Zuv::AnalyticsLog {

// Passes the game's analytics events on to the analytics SDK. It knows nothing of the framework: whoever brings the
// two together hands Subscribe the way to attach it to the events.
class AnalyticsSdkLog {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Fields = std::vector<std::pair<std::string, Value>>;
  using Handler = void (*)(const std::string&, const Fields&);

  static constexpr size_t kLongestName = 40;
  static constexpr size_t kLongestText = 100;
  static constexpr const char* kScreenClass = "game.scene";

  // Attaches Log once; a failing `attach` is logged and leaves the sink detached.
  static void Subscribe(const std::function<void(Handler)>& attach);
  static bool subscribed();

  static void Log(const std::string& event_name, const Fields& fields);
  // Throws std::overflow_error for a whole number that needs more than 32 bits.
  static AnalyticsSdk::Parameter GetParameter(const std::string& key, const Value& value);
};

}  // namespace Zuv::AnalyticsLog
