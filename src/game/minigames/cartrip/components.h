#pragma once

#include "engine/scene/catalog.h"

// The car trip's components.
void RegisterCarTrip(engine::Catalog& catalog);
