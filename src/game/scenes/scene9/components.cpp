/*
 * Registers the contest, its flying points and the scene's remaining component in one call.
 */
#include "game/scenes/scene9/components.h"

#include "game/scenes/scene9/contest.h"
#include "game/scenes/scene9/flying_points.h"
#include "game/scenes/scene9/walk_off.h"

void RegisterBeach(engine::Catalog& catalog) { catalog.Add<Scene9, Scene10, Scene10_Text>(); }
