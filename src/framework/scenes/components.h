/*
 * Declares the call that registers the scene components with a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv::SceneManagement {

void RegisterScenes(engine::Catalog& catalog);

}  // namespace Zuv::SceneManagement
