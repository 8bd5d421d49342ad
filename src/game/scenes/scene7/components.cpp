/*
 * Registers the clothing components first, then the two scenes, the panel manager and the
 * carousel's component types.
 */
#include "game/scenes/scene7/components.h"

#include "game/scenes/clothing/components.h"
#include "game/scenes/scene6/room.h"
#include "game/scenes/scene7/dress_up.h"
#include "game/scenes/scene7/hanger_carousel.h"

void RegisterDressUp(Catalog& catalog) {
  RegisterClothing(catalog);
  catalog.Add<Scene6, Scene7, Scene7_Manager, ScrollBase, SmoothScroll>();
}
