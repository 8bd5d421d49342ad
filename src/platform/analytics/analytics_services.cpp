/*
 * Turns each analytics call into a JSON object and adds it as one line to a text file. The two
 * services build their lines differently but share Append, and each has a file of its own. Nothing
 * is kept in memory between calls.
 */
#include "platform/analytics/analytics_services.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace {

// A line of JSON at the end of a file of the data folder.
void Append(const char* file_name, const engine::Json& line) {
  const std::string path = engine::Device::data_folder() + "/" + file_name;
  try {
    // The old text is read first because it is written back ahead of the new line; a missing file
    // counts as empty.
    std::string text = engine::Files::Exists(path) ? engine::Files::Read(path) : "";
    engine::Files::Write(path, text + line.ToText() + "\n");
  } catch (const engine::FileError& error) {
    // A file error ends here as a warning, so that failing to record an event does not interrupt
    // the caller.
    engine::Log::Warning("{}", error.what());
  }
}

engine::Json EngineLine(const std::string& name) { return engine::Json::Object().Set("event", name); }

}  // namespace

void EngineAnalytics::CustomEvent(const std::string& name) { Append("engine-analytics.txt", EngineLine(name)); }

void EngineAnalytics::CustomEvent(const std::string& name, const std::map<std::string, Value>& values) {
  engine::Json fields = engine::Json::Object();
  for (const auto& [key, value] : values) {
    // The lambda is compiled for each alternative, so the JSON is built from the string, int or
    // float held and not from the variant.
    std::visit([&](const auto& held) { fields.Set(key, engine::Json(held)); }, value);
  }
  Append("engine-analytics.txt", EngineLine(name).Set("values", fields));
}

void EngineAnalytics::set_limit_user_tracking(bool limit) {
  Append("engine-analytics.txt", engine::Json::Object().Set("limitUserTracking", limit));
}

void EngineAnalytics::set_device_stats_enabled(bool enabled) {
  Append("engine-analytics.txt", engine::Json::Object().Set("deviceStats", enabled));
}

void AnalyticsSdk::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  engine::Json line = engine::Json::Object().Set("event", name);
  if (!parameters.empty()) {
    engine::Json list = engine::Json::Array();
    for (const Parameter& parameter : parameters) {
      // A list of one-field objects keeps the caller's order, and keeps both of two parameters
      // with the same name.
      std::visit([&](const auto& held) { list.Add(engine::Json::Object().Set(parameter.name, engine::Json(held))); },
                 parameter.value);
    }
    line.Set("parameters", list);
  }
  Append("sdk-analytics.txt", line);
}
