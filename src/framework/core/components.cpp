#include "framework/core/components.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/service_fade.h"

namespace Zuv {

void RegisterCore(Catalog& catalog) {
  catalog.Add<ServiceFade>();
  catalog.AddAs<ServiceFade>("Linker::ServiceFade");
  catalog.before_first_scene.push_back(&NextFrameCall::StaticAwake);
}

}  // namespace Zuv
