/*
 * Declares the call that registers the localization components with a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv::Localization {

void RegisterLocalization(engine::Catalog& catalog);

}  // namespace Zuv::Localization
