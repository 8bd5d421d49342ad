#pragma once

#include "game/prelude.h"

// The hotel room: the family runs in, the girl loves it, they cheer and go on to dress for the beach.
class Scene6 final : public StoryScene {
 public:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps Process();
};
