/*
 * Declares the one call that adds volleyball's components to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterVolleyball(engine::Catalog& catalog);
