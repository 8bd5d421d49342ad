#include "game/toolkit/components.h"

#include "game/toolkit/cleaning/cleaning.h"
#include "game/toolkit/cleaning/input_manager.h"
#include "game/toolkit/cleaning/mask_camera.h"

void RegisterToolkit(Catalog& catalog) { catalog.Add<Cleaning, InputManager, MaskCamera>(); }
