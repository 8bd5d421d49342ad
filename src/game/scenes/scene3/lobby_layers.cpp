/*
 * Gives named objects their sorting layers. Marvik and Stol share up5, so Scene3 sets Stol's order
 * within it after this call.
 */
#include "game/scenes/scene3/lobby_layers.h"

#include "game/shell/static_params.h"

void SortLobby() {
  StaticParams::SetLayer("Cat_mama", "back1");
  StaticParams::SetLayer("Brulo_mama", "up1");
  StaticParams::SetLayer("Brulo_papa", "up2");
  StaticParams::SetLayer("Divan", "up3");
  StaticParams::SetLayer("Kreslo", "up3");
  StaticParams::SetLayer("Zuna", "up4");
  StaticParams::SetLayer("Marvik", "up5");
  StaticParams::SetLayer("Stol", "up5");
}
