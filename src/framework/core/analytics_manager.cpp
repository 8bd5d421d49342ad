#include "framework/core/analytics_manager.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"

namespace Zuv {
namespace {

constexpr size_t kLongestName = 40;

struct State {
  State() {
    Stage::OnActiveSceneChanged += &AnalyticsManager::OnActiveSceneChanged;
    NextFrameCall::Add(&AnalyticsManager::LogStartApplication);
  }

  Event<const std::string&, const AnalyticsManager::Fields&> log_event;
  Event<std::string&, Scene&> screen_view;
  int game_mode = 0;
};

Slot<State> state;

}  // namespace

Event<const std::string&, const AnalyticsManager::Fields&>& AnalyticsManager::OnLogEvent() { return state->log_event; }
Event<std::string&, Scene&>& AnalyticsManager::OnScreenViewLog() { return state->screen_view; }
int AnalyticsManager::game_mode() { return state->game_mode; }
void AnalyticsManager::set_game_mode(int mode) { state->game_mode = mode; }
std::string_view AnalyticsManager::log_tag() { return "Analytics ► "; }

void AnalyticsManager::Log(AnalyticsEvents event_name, std::string_view value) {
  Log(std::string(EnumName(event_name)), value.empty() ? Fields{} : Fields{{"message", std::string(value)}});
}

void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
  if (event_name.empty() || event_name.size() > kLongestName) {
    return Log::Error("{}Invalid parameter name: Param names can be 1..{} characters long!", log_tag(), kLongestName);
  }
  if (Device::is_mobile()) Utils::Try(log_tag(), [&] { state->log_event(event_name, fields); });
}

void AnalyticsManager::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
  if (next == "None") return;
  std::string screen = game_mode() > 0 ? fmt::format("{}_{}", next, game_mode()) : next;
  Utils::Try("AnalyticsManager OnScreenViewLog", [&] { state->screen_view(screen, *Stage::active_scene()); });
  if (!screen.empty()) Log(AnalyticsEvents::LogScreen, screen);
}

std::string AnalyticsManager::ToText(const Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
  std::string text;
  for (const auto& [key, value] : fields) text += fmt::format("{}{}:{}", text.empty() ? "" : ";", key, ToText(value));
  return text;
}

bool AnalyticsManager::validateParam(std::string_view param) {
  if (param.find_first_of(" :.") == std::string_view::npos) return true;
  Log::Error(
      "{}Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and must "
      "start with an alphabetic character.\nName: {}",
      log_tag(), param);
  return false;
}

}  // namespace Zuv
