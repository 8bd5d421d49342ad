/*
 * Declares the call that registers the rating dialogue's parts.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace RateMePlugin {

void RegisterRateMe(engine::Catalog& catalog);

}  // namespace RateMePlugin
