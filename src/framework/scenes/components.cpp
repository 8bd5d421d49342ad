/*
 * Adds the loading views and scene buttons to the catalog, sets up SleeplessSceneOffer with the
 * loader, and queues the loader's StaticAwake in the catalog's after_first_scene list.
 */
#include "framework/scenes/components.h"

#include "framework/scenes/loading_views.h"
#include "framework/scenes/scene_buttons.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/sleepless_scene_offer.h"

namespace Zuv::SceneManagement {

void RegisterScenes(Catalog& catalog) {
  catalog.Add<LoadingIndicator, LoadingPercent, LoadingProgressRect, GoToSceneButton, SwitchBackToScene>();
  SceneLoaderBase::InitializeSceneOffer<SleeplessSceneOffer>();
  catalog.after_first_scene.push_back(&SceneLoaderBase::StaticAwake);
}

}  // namespace Zuv::SceneManagement
