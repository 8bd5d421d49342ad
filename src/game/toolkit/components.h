/*
 * Declares the one call that registers the whole toolkit.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterToolkit(engine::Catalog& catalog);
