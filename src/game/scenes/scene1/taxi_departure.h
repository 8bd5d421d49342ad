#pragma once

#include "game/prelude.h"

// The airport: a plane lands behind the taxi in which the family sits, and the taxi drives off to the hotel.
class Scene1 final : public StoryScene {
 public:
  static void Describe(Schema<Scene1>& schema);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Steps Cutscene();
  void DriveOff();

  Ref<SceneObject> car;
};
