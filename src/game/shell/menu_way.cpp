#include "game/shell/menu_way.h"

void MenuWay::Describe(Schema<MenuWay>& /*schema*/) {}

void MenuWay::OnCreated() { list_Way = object().children(); }

void MenuWay::ShowPath(float delay) {
  isUnlockingNow_ = true;
  curIeOpen = Start(IeOpen(delay));
}

Steps MenuWay::IeOpen(float delay) {
  for (size_t number = 0; number <= list_Way.size(); ++number) {
    const std::string digits = std::to_string(number);
    const auto dot = std::ranges::find_if(
        list_Way, [&](const Ref<SceneObject>& each) { return each->name().find(digits) != std::string::npos; });
    if (dot != list_Way.end()) (*dot)->set_active(true);
    co_await Seconds(delay);
  }
  isUnlockingNow_ = false;
}

void MenuWay::HidePath() {
  curIeOpen.Stop();
  for (const Ref<SceneObject>& dot : list_Way) dot->set_active(false);
}
