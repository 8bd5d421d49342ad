/*
 * Declares the call that adds the taxi scenes to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterTaxiFare(engine::Catalog& catalog);
