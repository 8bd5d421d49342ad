#pragma once

#include "game/toolkit/story_scene.h"

// The walk-off: on the beach the girl runs ahead, calls out, everybody cheers, and the contest begins.
class Scene9 final : public StoryScene {
 public:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps Process();
};
