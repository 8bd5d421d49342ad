#pragma once

#include "game/prelude.h"

// The lobby again: the room is ready, and the family walks into the lift, whose doors close behind it.
class Scene4_End final : public StoryScene {
 public:
  static void Describe(Schema<Scene4_End>& schema);

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  Steps Process();

  Ref<Animator> lift;
};
