/*
 * Adds the scene, its ending and the camera fitter to the catalog.
 */
#include "game/scenes/scene4/components.h"

#include "game/scenes/scene4/book_view.h"
#include "game/scenes/scene4/into_the_lift.h"
#include "game/scenes/scene4/puzzle_book.h"

void RegisterScene4(Catalog& catalog) { catalog.Add<Scene4, Scene4_End, BookView>(); }
