/*
 * Registers Scene1, Scene1_End and Scene1_Plane in the catalog passed in.
 */
#include "game/scenes/scene1/components.h"

#include "game/scenes/scene1/landing_plane.h"
#include "game/scenes/scene1/taxi_arrival.h"
#include "game/scenes/scene1/taxi_departure.h"

void RegisterScene1(Catalog& catalog) { catalog.Add<Scene1, Scene1_End, Scene1_Plane>(); }
