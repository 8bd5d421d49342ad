/*
 * Adds the toolkit's components to the engine's catalog and queues one hook to run before the
 * first scene.
 */
#include "game/toolkit/components.h"

#include "game/toolkit/animator_events.h"
#include "game/toolkit/book_anim.h"
#include "game/toolkit/camera_controller.h"
#include "game/toolkit/cleaning/cleaning.h"
#include "game/toolkit/cleaning/input_manager.h"
#include "game/toolkit/cleaning/mask_camera.h"
#include "game/toolkit/depth_sorting.h"
#include "game/toolkit/drag/drag_game.h"
#include "game/toolkit/hints/finger_manager.h"
#include "game/toolkit/hints/hint_demo.h"
#include "game/toolkit/scenery.h"

void RegisterToolkit(Catalog& catalog) {
  // InputBase is left out, though MaskCamera inherits its fields.
  catalog.Add<Cleaning, InputManager, MaskCamera>();
  catalog.Add<Zuv_Tutorials::Finger, EXAMPLE>();
  // DragGame is not listed, as it is the base that scene controllers derive from.
  catalog.Add<DragGame_Child, DragGame_Parent, Entity>();
  // FingerManager takes part through this hook alone and is not added as a component.
  catalog.before_first_scene.push_back(&FingerManager::Init);
  catalog.Add<CameraController, OnAnimatorEvents, book_anim, LayerController, LayerWorker>();
  catalog.Add<Clouds, Parallax, EndlessRow, Funn_elements, DontDestroyLoad, BaseView, AssetBundleLoader, Enums>();
}
