#pragma once

#include "engine/scene/catalog.h"

// The room and the dress-up level, with the family's clothes that later levels put on again.
void RegisterDressUp(engine::Catalog& catalog);
