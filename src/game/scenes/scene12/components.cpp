/*
 * Adds the four types of scene 12 to the catalog in one call.
 */
#include "game/scenes/scene12/components.h"

#include "game/scenes/scene12/ice_cream_shop.h"
#include "game/scenes/scene12/ingredient.h"
#include "game/scenes/scene12/older_shop.h"

void RegisterScene12(Catalog& catalog) { catalog.Add<Scene12, Scene12Old, Scene12_Ingredient, Scene12_Telega>(); }
