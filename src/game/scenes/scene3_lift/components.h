/*
 * Declares the function that adds the lift's components to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterScene3Lift(engine::Catalog& catalog);
