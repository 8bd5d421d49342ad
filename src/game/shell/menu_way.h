#pragma once

#include "engine/prelude.h"

// One dotted path of the book map, named "Way" and its level. Its dots are its children, named by number, and are
// drawn one by one.
class MenuWay final : public Component {
 public:
  static void Describe(Schema<MenuWay>& schema);

  // Another drawing of the same path may still be running: drawings only show dots.
  void ShowPath(float delay);
  Steps IeOpen(float delay);
  // Leaves isUnlockingNow as it is.
  void HidePath();

  bool isUnlockingNow() const { return isUnlockingNow_; }
  const std::vector<Ref<SceneObject>>& dots() const { return list_Way; }

  void OnCreated() override;

 private:
  std::vector<Ref<SceneObject>> list_Way;
  bool isUnlockingNow_ = false;
  StepsHandle curIeOpen;
};
