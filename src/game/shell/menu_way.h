#pragma once

#include "engine/prelude.h"

// One dotted path of the map, drawn segment by segment. Its segments are its children, found by the number in
// their names.
class MenuWay final : public Component {
 public:
  static void Describe(Schema<MenuWay>& /*schema*/) {}
  void OnCreated() override;

  void ShowPath(float delay);
  void HidePath();
  bool isUnlockingNow = false;

 private:
  Steps IeOpen(float delay);
  std::vector<Ref<SceneObject>> list_Way;
  StepsHandle curIeOpen;
};
