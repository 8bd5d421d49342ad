/*
 * Declares the one call that registers the beach components with a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterBeach(engine::Catalog& catalog);
