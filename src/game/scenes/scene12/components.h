/*
 * Declares the call that puts scene 12's types in a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

void RegisterScene12(engine::Catalog& catalog);
