/*
 * Registers EntityPlayer and EntityController in the catalog passed in.
 */
#include "game/scenes/clothing/components.h"

#include "game/scenes/clothing/clothing.h"
#include "game/scenes/clothing/wish_draw.h"

void RegisterClothing(Catalog& catalog) { catalog.Add<EntityPlayer, EntityController>(); }
