#pragma once

#include "engine/prelude.h"

namespace engine {
class UiButton;
}
class PlayerController;

// The age choice that opens the game: the younger child's button gives the tap control, the older child's the drag
// control. Either opens the book map.
class ButtonMenuController final : public Component {
 public:
  static void Describe(Schema<ButtonMenuController>& schema);

  // The number that analytics adds to each screen's name.
  static constexpr int kChoosing = 0, kYounger = 2, kOlder = 5;

  void PlayEasy() { Play(true, kYounger); }
  void PlayHard() { Play(false, kOlder); }
  void InitLayers();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

 private:
  void Play(bool taps, int game_mode);

  Ref<UiButton> buttonAge2, buttonAge4;
  Ref<PlayerController> zunaController, marvikController, mamaController, papaController;
};
