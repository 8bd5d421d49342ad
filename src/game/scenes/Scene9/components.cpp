/*
 * Registers Scene9, Scene10 and Scene10_Text together, in the catalog that the caller passes in.
 */
#include "game/scenes/Scene9/components.h"

#include "game/scenes/Scene9/contest.h"
#include "game/scenes/Scene9/flying_points.h"
#include "game/scenes/Scene9/walk_off.h"

void RegisterBeach(engine::Catalog& catalog) { catalog.Add<Scene9, Scene10, Scene10_Text>(); }
