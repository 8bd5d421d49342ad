#pragma once

#include "game/prelude.h"

// A floor button of the lift: its number, the line that asks for its floor, and the landing seen while it is the goal.
class Scene3_Lift_OnButtons final : public Component {
 public:
  static void Describe(Schema<Scene3_Lift_OnButtons>& schema);

  int number = 0;
  // The voice key with which a passenger asks for this floor.
  std::string phrase;
  // Shown while this floor is where the lift goes.
  Ref<SceneObject> goDoorDecoration;
  // The last hint shown on the button.
  FingerTutorial fingerTutorial;

  // The hand taps the button, and the button glows.
  void HelperPlayAnim();
  void PlayFingerTutorial();
  // It lights up under a finger.
  void Pressed();
};
