#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace Zuv {

// Tells when the screen turns between landscape and upright. It watches only while someone listens.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  struct ChangedEvent {
    // Dropped where the screen may not turn, and when empty.
    void operator+=(Action handler) const;
    void operator-=(const Action& handler) const;
  };
  static constexpr ChangedEvent OnOrientationChanged{};

  static bool IsLandscape() { return CheckAgent()->landscape_; }
  static bool CheckLandscapeOrientation();

  void OnCreated() override;
  void OnFrame() override;

 private:
  bool landscape_ = true;
};

}  // namespace Zuv
