/*
 * Compares the screen's orientation with the remembered one on each frame and raises a shared
 * event when they differ. Subscribing enables the agent that does this. Removing the last handler
 * disables it again.
 */
#include "framework/core/orientation_monitor.h"

#include "engine/device/screen.h"

namespace Zuv {
namespace {

StaticSafeEvent<> changed;

}  // namespace

void OrientationMonitor::ChangedEvent::operator+=(Action handler) const {
  if (!handler || !Screen::may_turn_upright()) return;
  CheckAgent()->set_enabled(true);
  changed += std::move(handler);
}

void OrientationMonitor::ChangedEvent::operator-=(const Action& handler) const {
  changed -= handler;
  if (!*changed && agent()) agent()->set_enabled(false);
}

bool OrientationMonitor::CheckLandscapeOrientation() { return Screen::is_landscape(); }

void OrientationMonitor::OnCreated() {
  AgentObject::OnCreated();
  landscape_ = CheckLandscapeOrientation();
}

void OrientationMonitor::OnFrame() {
  if (!*changed || landscape_ == CheckLandscapeOrientation()) return;
  // Flipped before the event goes out, so that a handler calling IsLandscape gets the new value.
  landscape_ = !landscape_;
  Log::Error("Changed");
  changed.Invoke();
}

}  // namespace Zuv
