#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer_event.h"

namespace Zuv {

// A button that shows only while an update is known, and opens the app's page in the store.
class UpdateAppButton final : public Component, public ClickReceiver {
 public:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnVersionChecked(const std::string& version);
};

}  // namespace Zuv
