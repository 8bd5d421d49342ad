#include "framework/core/application_event_agent.h"

#include "engine/storage/preferences.h"

namespace Zuv {
namespace {

void Prepare() { ApplicationEventAgent::CheckAgent(); }

}  // namespace

StaticSafeEvent<bool> ApplicationEventAgent::OnPause{Prepare};
StaticSafeEvent<bool> ApplicationEventAgent::OnFocus{Prepare};
StaticSafeEvent<> ApplicationEventAgent::OnQuit{Prepare};

void ApplicationEventAgent::OnAppQuit() {
  OnQuit.Invoke();
  Preferences::Save();
}

}  // namespace Zuv
