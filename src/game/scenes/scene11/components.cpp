/*
 * Adds Scene11 to the catalog, the one type registered here.
 */
#include "game/scenes/scene11/components.h"

#include "game/scenes/scene11/sand_castle.h"

void RegisterSandCastle(engine::Catalog& catalog) { catalog.Add<Scene11>(); }
