#include "framework/audio/components.h"

#include "framework/audio/button_click_sound.h"

namespace Zuv::Audio {

void RegisterAudio(Catalog& catalog) { catalog.Add<ButtonClickSound>(); }

}  // namespace Zuv::Audio
