#pragma once

#include "engine/audio/sound_source.h"
#include "game/prelude.h"

// The rumble of a cart's wheels, heard while its animator runs and the game's sound is on.
class Telega final : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Animator> animator_;
  Ref<SoundSource> source_;
};
