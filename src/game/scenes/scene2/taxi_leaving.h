#pragma once

#include "game/prelude.h"

// The end of the ride: the family takes its bags, the taxi drives off, and they walk to the hotel for the photo.
class Scene2_End final : public StoryScene {
 public:
  static void Describe(Schema<Scene2_End>& schema);

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps Process();
  Steps CarAway();

  Ref<SceneObject> car, Way_Car, objCam, pointCam;
  Ref<Animator> animCar;
};
