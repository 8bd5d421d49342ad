#pragma once

namespace engine {
class Catalog;
}

namespace app {

// Adds the components and the entry points of every layer above the engine.
void RegisterAllLayers(engine::Catalog& catalog);

}  // namespace app
