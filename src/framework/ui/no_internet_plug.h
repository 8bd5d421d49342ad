#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"

namespace Zuv::Utility {

// Shows an object while the device is offline.
class NoInternetPlug : public Component, public PressReceiver {
 public:
  static void Describe(Schema<NoInternetPlug>& schema);

  void OnEnabled() override;
  void OnDisabled() override { action.Stop(); }
  void OnPointerPress(const PointerEvent&) override;

 private:
  void Refresh();

  Ref<SceneObject> plug;
  bool forAssetBundlesOnly = false;
  StepsHandle action;
};

}  // namespace Zuv::Utility
