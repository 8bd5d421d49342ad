/*
 * Adds the lift game and its floor buttons to the catalog.
 */
#include "game/scenes/scene3_lift/components.h"

#include "game/scenes/scene3_lift/lift_button.h"
#include "game/scenes/scene3_lift/lift_game.h"

void RegisterScene3Lift(Catalog& catalog) { catalog.Add<Scene3_LiftGame, Scene3_Lift_OnButtons>(); }
