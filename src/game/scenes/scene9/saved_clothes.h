#pragma once

#include "game/shell/player_controller.h"

// Which of the garments saved in the dress-up room a scene puts on again.
struct SavedGarments {
  bool body = true, head = true, hands = true, legs = true;
};

// Dresses a family member in what was chosen for them in the dress-up room. The beach and the sand castle call only
// this, so the fitting lives in one place: the clothing component of the dress-up room, when the member carries one.
void WearSavedClothes(const Ref<PlayerController>& member, SavedGarments garments);
