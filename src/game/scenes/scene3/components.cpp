/*
 * Adds Scene3 to the catalog, with lobby.h supplying the class.
 */
#include "game/scenes/scene3/components.h"

#include "game/scenes/scene3/lobby.h"

void RegisterScene3(Catalog& catalog) { catalog.Add<Scene3>(); }
