/*
 * Declares the single call that registers the link components.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv {

void RegisterLinks(engine::Catalog& catalog);

}  // namespace Zuv
