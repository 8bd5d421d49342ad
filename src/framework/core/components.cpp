#include "framework/core/components.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/quality_settings_menu.h"
#include "framework/core/service_fade.h"

namespace Zuv {

void RegisterCore(Catalog& catalog) {
  catalog.Add<ServiceFade, QualitySettingsMenu>();
  catalog.AddAs<ServiceFade>("Linker::ServiceFade");
  catalog.before_first_scene.push_back(&NextFrameCall::StaticAwake);
}

}  // namespace Zuv
