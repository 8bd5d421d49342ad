#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"

namespace Zuv::Audio {

// Gives a click on its object the click sound and a short vibration, also while the game is paused.
class ButtonClickSound final : public Component, public ClickReceiver {
 public:
  static void Play();

  void OnPointerClick(const PointerEvent&) override { Play(); }
};

}  // namespace Zuv::Audio
