#pragma once

#include "game/shell/player_controller.h"

// Puts a finished ice cream into a family member's near hand, sized and placed by the cone's garment record for that
// member, in front of the hand. Nothing is saved: the ice cream is only held for this scene.
void HoldInHand(const Ref<PlayerController>& member, const Ref<SceneObject>& ice_cream);
