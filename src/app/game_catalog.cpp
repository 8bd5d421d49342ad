#include "app/game_catalog.h"

#include "engine/scene/catalog.h"

namespace app {

void RegisterAllLayers([[maybe_unused]] engine::Catalog& catalog) {}

}  // namespace app
