/*
 * Declares the single call that registers the ad service with a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv::ADS {

void RegisterAds(engine::Catalog& catalog);

}  // namespace Zuv::ADS
