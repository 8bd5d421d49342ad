#pragma once

#include "game/prelude.h"

// The hotel lobby: the parents check in at the desk while the children skip about and sit down on the sofa, and the
// camera closes in on the girl, who finds a picture book on the table.
class Scene3 final : public StoryScene {
 public:
  static void Describe(Schema<Scene3>& schema);

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps Process();
  void SetOff();
};
