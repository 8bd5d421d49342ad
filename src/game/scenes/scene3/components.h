/*
 * Declares the function that adds this scene's component to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterScene3(engine::Catalog& catalog);
