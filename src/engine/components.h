#pragma once

namespace engine {

class Catalog;

// Adds the engine's own components.
void RegisterEngine(Catalog& catalog);

}  // namespace engine
