#pragma once

#include "engine/scene/catalog.h"

// The buffet: the walk along the tables, the tray and the dishes.
void RegisterScene8(engine::Catalog& catalog);
