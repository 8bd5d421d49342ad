#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace Zuv {

// Turns the app's pause, focus and quit into events.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static StaticSafeEvent<bool> OnPause;
  static StaticSafeEvent<bool> OnFocus;
  static StaticSafeEvent<> OnQuit;

  void OnAppPaused(bool paused) override { OnPause.Invoke(paused); }
  void OnAppFocused(bool focused) override { OnFocus.Invoke(focused); }
  void OnAppQuit() override;
};

}  // namespace Zuv
