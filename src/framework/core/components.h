#pragma once

#include "engine/scene/catalog.h"

namespace Zuv {

void RegisterCore(engine::Catalog& catalog);

}  // namespace Zuv
