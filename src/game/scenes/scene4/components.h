/*
 * Declares the function that adds this scene's components to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterScene4(engine::Catalog& catalog);
