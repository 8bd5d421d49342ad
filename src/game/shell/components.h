/*
 * Declares the one call that adds the shell to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterShell(engine::Catalog& catalog);
