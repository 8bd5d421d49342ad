/*
 * Forwards game events to the analytics SDK within its limits on names, texts and whole numbers.
 * Subscribe attaches Log through a function it is given, and a shared flag keeps that from
 * happening twice. Log builds a parameter list through GetParameter and sends it last, so a value
 * that throws on the way drops the whole event.
 */
#include "services/analytics/analytics_sdk_log.h"

#include <limits>
#include <stdexcept>

#include "engine/core/letters.h"
#include "engine/prelude.h"

namespace Zuv::AnalyticsLog {
namespace {

// True once attaching has succeeded; read by subscribed() and Subscribe.
Slot<bool> attached;

// Text of nothing but blanks gives an empty string. For "  ab " the first letter is at 2 and the
// last at 3, so 2 characters are kept.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first field named "message" wins, and a number is written out as text.
std::string Message(const AnalyticsSdkLog::Fields& fields) {
  for (const auto& [key, value] : fields) {
    if (key == "message") return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
  }
  throw std::invalid_argument("a screen event without \"message\"");
}

}  // namespace

bool AnalyticsSdkLog::subscribed() { return *attached; }

void AnalyticsSdkLog::Subscribe(const std::function<void(Handler)>& attach) {
  if (*attached) return;
  engine::Guarded("AnalyticsSdkLog", [&] {
    // The flag is set only after this returns, so a later call can try again when attaching
    // throws.
    attach(&AnalyticsSdkLog::Log);
    engine::Log::Info("Analytics ► the game reports to the engine's analytics and to the analytics SDK");
    *attached = true;
  });
}

void AnalyticsSdkLog::Log(const std::string& event_name, const Fields& fields) {
  engine::Guarded("AnalyticsSdkLog", [&] {
    const std::string name = event_name.substr(0, kLongestName);
    if (name == "CloseApplication" || name == "StartApplication") return AnalyticsSdk::LogEvent(name);
    std::vector<AnalyticsSdk::Parameter> parameters;
    if (name == "LogScreen") {
      if (fields.empty()) return;
      parameters.push_back({AnalyticsSdk::kScreenNameParameter, Message(fields)});
      parameters.push_back({AnalyticsSdk::kScreenClassParameter, std::string(kScreenClass)});
      for (const auto& [key, value] : fields) {
        if (key != "message") parameters.push_back(GetParameter(key, value));
      }
      return AnalyticsSdk::LogEvent(AnalyticsSdk::kScreenViewEvent, parameters);
    }
    for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
    AnalyticsSdk::LogEvent(name, parameters);
  });
}

AnalyticsSdk::Parameter AnalyticsSdkLog::GetParameter(const std::string& key, const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    // 2147483647 still passes, 2147483648 throws.
    if (*whole < std::numeric_limits<int32_t>::min() || *whole > std::numeric_limits<int32_t>::max()) {
      throw std::overflow_error(fmt::format("\"{}\" = {} does not fit in 32 bits", key, *whole));
    }
    return {key, *whole};
  }
  if (const auto* number = std::get_if<double>(&value)) return {key, *number};
  // Trimmed before it is cut, so that leading blanks don't use up the 100 characters.
  return {key, std::string(engine::FirstCharacters(Trimmed(std::get<std::string>(value)), kLongestText))};
}

}  // namespace Zuv::AnalyticsLog
