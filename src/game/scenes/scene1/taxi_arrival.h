#pragma once

#include "game/prelude.h"

// The seaside road: the camera rides along with the taxi up to the hotel, and there the level's photo is taken. It sits
// on the camera, which it moves.
class Scene1_End final : public StoryScene {
 public:
  static void Describe(Schema<Scene1_End>& schema);

  void OnCreated() override;
  void OnFirstFrame() override;
  // The taxi drives.
  void OnFrame() override;
  // The camera follows it.
  void OnLateFrame() override;

 private:
  Steps Process();
  bool TaxiHasArrived() const;

  Ref<SceneObject> car, LookAtPoint, WayPointTaxi1;
  bool needLook = false;
};
