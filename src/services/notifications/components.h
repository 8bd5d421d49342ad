/*
 * Declares the call that enters the notification component into a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv {

void RegisterNotifications(engine::Catalog& catalog);

}  // namespace Zuv
