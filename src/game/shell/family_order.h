#pragma once

#include "game/shell/static_params.h"

// Stacks the four Brulos of a menu: the girl in front, then the boy, the mother and the father. A rig's own orders
// run from 0 to 19, so each stands 20 apart.
inline void InitFamilyLayers() {
  constexpr int kFather = 20, kMother = 40, kBoy = 60, kGirl = 80;
  StaticParams::SetOrderInLayer("Brulo_papa", kFather);
  StaticParams::SetOrderInLayer("Brulo_mama", kMother);
  StaticParams::SetOrderInLayer("Zuna", kGirl);
  StaticParams::SetOrderInLayer("Marvik", kBoy);
}
