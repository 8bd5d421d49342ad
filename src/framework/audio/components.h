/*
 * Declares the call that adds the audio components to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv::Audio {

void RegisterAudio(engine::Catalog& catalog);

}  // namespace Zuv::Audio
