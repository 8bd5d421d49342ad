/*
 * Declares the call that adds scene 5's components to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterScene5(engine::Catalog& catalog);
