/*
 * Declares the function that enters the UI components in a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv {

void RegisterUi(engine::Catalog& catalog);

}  // namespace Zuv
