/*
 * Declares the call that puts the sand castle in a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterSandCastle(engine::Catalog& catalog);
