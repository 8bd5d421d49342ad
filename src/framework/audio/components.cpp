/*
 * Adds the two audio components to the catalog in a single call.
 */
#include "framework/audio/components.h"

#include "framework/audio/audio_toggle.h"
#include "framework/audio/button_click_sound.h"

namespace Zuv::Audio {

void RegisterAudio(Catalog& catalog) { catalog.Add<AudioToggle, ButtonClickSound>(); }

}  // namespace Zuv::Audio
