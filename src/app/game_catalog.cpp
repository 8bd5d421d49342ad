/*
 * Fills one catalog by calling the register function of each layer in turn: the framework, the
 * shell, the toolkit, the scenes and minigames, and the services. The game's main calls it once
 * the App exists and before Start is given the first scene.
 */
#include "app/game_catalog.h"

#include "engine/scene/catalog.h"
#include "framework/audio/components.h"
#include "framework/core/components.h"
#include "framework/localization/components.h"
#include "framework/scenes/components.h"
#include "framework/ui/components.h"
#include "game/minigames/cartrip/components.h"
#include "game/minigames/volleyball/components.h"
#include "game/scenes/scene1/components.h"
#include "game/scenes/scene11/components.h"
#include "game/scenes/scene12/components.h"
#include "game/scenes/scene2/components.h"
#include "game/scenes/scene3/components.h"
#include "game/scenes/scene3_lift/components.h"
#include "game/scenes/scene4/components.h"
#include "game/scenes/scene5/components.h"
#include "game/scenes/scene7/components.h"
#include "game/scenes/scene8/components.h"
#include "game/scenes/scene9/components.h"
#include "game/shell/components.h"
#include "game/toolkit/components.h"
#include "services/ads/components.h"
#include "services/analytics/components.h"
#include "services/links/components.h"
#include "services/notifications/components.h"
#include "services/qa/components.h"
#include "services/rate_me/components.h"

namespace app {

// Including a layer's header adds nothing by itself; a new layer needs its call in this list as
// well.
void RegisterAllLayers(engine::Catalog& catalog) {
  Zuv::RegisterCore(catalog);
  Zuv::SceneManagement::RegisterScenes(catalog);
  Zuv::Localization::RegisterLocalization(catalog);
  Zuv::Audio::RegisterAudio(catalog);
  RegisterShell(catalog);
  Zuv::RegisterUi(catalog);
  RegisterToolkit(catalog);
  RegisterScene1(catalog);
  RegisterVolleyball(catalog);
  // The beach, the sand castle, the taxi fare and the dress-up carry no scene number in their
  // calls, and the included headers of scenes 2, 7, 9 and 11 have no call by number. A search by
  // scene number alone therefore misses them.
  RegisterBeach(catalog);
  RegisterSandCastle(catalog);
  Zuv::ADS::RegisterAds(catalog);
  Zuv::AnalyticsLog::RegisterAnalytics(catalog);
  Zuv::RegisterLinks(catalog);
  Zuv::RegisterNotifications(catalog);
  RateMePlugin::RegisterRateMe(catalog);
  Zuv::RegisterQa(catalog);
  RegisterTaxiFare(catalog);
  RegisterScene3(catalog);
  RegisterScene4(catalog);
  RegisterScene3Lift(catalog);
  RegisterScene5(catalog);
  RegisterCarTrip(catalog);
  RegisterScene8(catalog);
  RegisterDressUp(catalog);
  RegisterScene12(catalog);
}

}  // namespace app
