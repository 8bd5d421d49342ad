/*
 * Declares the call that enters the testers' components into a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv {

void RegisterQa(engine::Catalog& catalog);

}  // namespace Zuv
