#include "game/toolkit/components.h"

#include "game/toolkit/cleaning/cleaning.h"
#include "game/toolkit/cleaning/input_manager.h"
#include "game/toolkit/cleaning/mask_camera.h"
#include "game/toolkit/hints/finger_manager.h"
#include "game/toolkit/hints/hint_demo.h"

void RegisterToolkit(Catalog& catalog) {
  catalog.Add<Cleaning, InputManager, MaskCamera>();
  catalog.Add<Zuv_Tutorials::Finger, EXAMPLE>();
  catalog.before_first_scene.push_back(&FingerManager::Init);
}
