#pragma once

#include "engine/scene/catalog.h"

// The family's clothes and the dress-up room's wish draw.
void RegisterClothing(engine::Catalog& catalog);
