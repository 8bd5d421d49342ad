/*
 * Draws a path by switching its child objects on one after another. ShowPath starts the IeOpen
 * routine and keeps its handle, through which HidePath can stop it.
 */
#include "game/shell/menu_way.h"

void MenuWay::OnCreated() {
  for (int i = 0; i < object().child_count(); ++i) list_Way.push_back(&object().child(i));
}

void MenuWay::ShowPath(float delay) {
  isUnlockingNow = true;
  curIeOpen = Start(IeOpen(delay));
}

Steps MenuWay::IeOpen(float delay) {
  // The range includes the size itself, so that children numbered from 1 are all reached: three of
  // them need 1, 2 and 3. A number without a child still costs one delay.
  for (size_t i = 0; i <= list_Way.size(); ++i) {
    const std::string number = std::to_string(i);
    const auto segment = std::ranges::find_if(
        list_Way, [&](const Ref<SceneObject>& each) { return each && each->name().find(number) != std::string::npos; });
    if (segment != list_Way.end()) (*segment)->set_active(true);
    co_await Seconds(delay);
  }
  isUnlockingNow = false;
}

void MenuWay::HidePath() {
  // Stopped first, or the routine would switch further segments on after they were hidden.
  curIeOpen.Stop();
  for (const Ref<SceneObject>& segment : list_Way) {
    if (segment) segment->set_active(false);
  }
}
