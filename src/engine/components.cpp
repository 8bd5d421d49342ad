#include "engine/components.h"

#include "engine/scene/catalog.h"

namespace engine {

void RegisterEngine([[maybe_unused]] Catalog& catalog) {}

}  // namespace engine
