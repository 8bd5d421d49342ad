/*
 * Registers the rating dialogue's scripts with the catalogue and sets up the scene offer that
 * leads to the dialogue.
 */
#include "services/rate_me/components.h"

#include "framework/scenes/scene_loader.h"
#include "services/rate_me/rate_me_offer.h"
#include "services/rate_me/rate_me_parts.h"

namespace RateMePlugin {

void RegisterRateMe(engine::Catalog& catalog) {
  catalog.Add<PanelScript, StarScript, RateButtonScript, CloseButton, TextScript>();
  SceneLoader::InitializeSceneOffer<RateMeOffer>();
}

}  // namespace RateMePlugin
