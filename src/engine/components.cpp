#include "engine/components.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/catalog.h"

namespace engine {

void RegisterEngine(Catalog& catalog) { catalog.Add<SoundSource>(); }

}  // namespace engine
