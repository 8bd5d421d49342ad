#pragma once

#include "game/toolkit/hints/finger_tutorial.h"

// Shows the gestures in turn, for designers: a tap moves on, and the right button or a second finger hides and shows.
class EXAMPLE final : public Component {
 public:
  static void Describe(Schema<EXAMPLE>& schema);

  void OnLoaded() override;
  void OnCreated() override;

 private:
  void Check();

  // The route of the drags, with the spots of the other gestures first; and where the swipes start.
  std::vector<Ref<SceneObject>> array, array2;
  Zuv_Tutorials::FingerTutorial finger;
};
