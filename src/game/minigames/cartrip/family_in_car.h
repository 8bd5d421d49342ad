#pragma once

#include "game/prelude.h"

// The family seated in the car during the drive: the children take photos now and then.
class Scene1_CarGameController final : public StoryScene {
 public:
  void OnCreated() override;
  void OnFirstFrame() override;
};
