/*
 * Adds the corridor scene, its doors and the cart sound to the catalog.
 */
#include "game/scenes/scene5/components.h"

#include "game/scenes/scene5/cart_sound.h"
#include "game/scenes/scene5/corridor.h"
#include "game/scenes/scene5/door.h"

void RegisterScene5(Catalog& catalog) { catalog.Add<Scene5, Scene5_Door, Telega>(); }
