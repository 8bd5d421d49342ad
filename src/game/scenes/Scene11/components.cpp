/*
 * Registers Scene11 in the catalog that the caller passes in.
 */
#include "game/scenes/Scene11/components.h"

#include "game/scenes/Scene11/sand_castle.h"

void RegisterSandCastle(engine::Catalog& catalog) { catalog.Add<Scene11>(); }
