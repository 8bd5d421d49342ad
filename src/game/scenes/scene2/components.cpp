/*
 * Makes the fare scene and its follow-up known to the catalog.
 */
#include "game/scenes/scene2/components.h"

#include "game/scenes/scene2/taxi_fare.h"
#include "game/scenes/scene2/taxi_leaving.h"

void RegisterTaxiFare(Catalog& catalog) { catalog.Add<Scene2, Scene2_End>(); }
