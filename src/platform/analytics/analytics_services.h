#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The two analytics services that the app reports to. Here local stand-ins serve them: each keeps what it is given,
// a line an event, in a file of the data folder ("engine-analytics.txt", "sdk-analytics.txt"), and sends nothing.

// The engine's own analytics service.
class EngineAnalytics {
 public:
  using Value = std::variant<std::string, int, float>;

  static void CustomEvent(const std::string& name);
  static void CustomEvent(const std::string& name, const std::map<std::string, Value>& values);
  static void set_limit_user_tracking(bool limit);
  static void set_device_stats_enabled(bool enabled);
};

// The analytics SDK.
class AnalyticsSdk {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
  };

  static constexpr const char* kScreenViewEvent = "screen_view";
  static constexpr const char* kScreenNameParameter = "screen_name";
  static constexpr const char* kScreenClassParameter = "screen_class";

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};
