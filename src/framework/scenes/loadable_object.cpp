/*
 * Takes a resource through its single load and decides when that load happens. LoadAsync and
 * GetEnumerator both go through Load, where the first caller does the work and later ones wait for
 * done_. The remaining methods place the object in the loader's list of loadables, or among its
 * offers until a transition to a fitting scene picks it up.
 */
#include "framework/scenes/loadable_object.h"

#include "engine/device/web_request.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zuv {

using Loader = SceneManagement::SceneLoaderBase;

LoadableObject& LoadableObject::LoadForNextScene() {
  if (done_) Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  Loader::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (done_ || started_) return *this;
  load_mode_ = LoadMode::LoadAsync;
  CoroutineHandler::Start(Load(shared_from_this()));
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (done_) Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
  if (Loader::GetCurrentSceneName() != Loader::zero_scene) LoadAsync();
  // Listed even when LoadAsync has just started it, so that the next transition waits for the rest
  // of the load.
  Loader::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
  if (done_) return *this;
  // A transition already heading for a fitting scene takes the object directly, without waiting
  // for TryShow to be called.
  if (Loader::IsLoadingLevel() && (scenes.empty() || scenes.contains(Loader::GetTargetSceneName()))) {
    Loader::AddLoadable(shared_from_this());
    if (bound_) Loader::RemoveOffer(shared_from_this());
  } else if (!bound_) {
    Loader::AddOffer(shared_from_this());
  }
  dependent_scenes_ = std::move(scenes);
  bound_ = true;
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (done_) return *this;
  const auto self = shared_from_this();
  Loader::RemoveOffer(self);
  // RemoveLoadable disposes what it takes off the list, so an object that was waiting there counts
  // as done from now on and a later LoadAsync does nothing.
  Loader::RemoveLoadable(self);
  dependent_scenes_.clear();
  bound_ = false;
  return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && (dependent_scenes_.empty() || dependent_scenes_.contains(target_scene))) {
    Loader::AddLoadable(shared_from_this());
  }
  // Skipped even after joining the list, so that the remaining offers are still asked and the
  // transition is not redirected.
  return OfferReply::Skipped;
}

Steps LoadableObject::GetEnumerator() {
  load_mode_ = LoadMode::LoadForNextScene;
  return Load(shared_from_this());
}

// Static, with the pointer taken by value, so that the coroutine itself keeps the object alive
// while it is suspended.
Steps LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
  if (std::exchange(self->started_, true)) {
    co_await Until([&] { return self->done_; });
    co_return;
  }
  try {
    co_await self->GetInstruction();
  } catch (...) {
    // A failure also sets done_, otherwise a second caller waiting above would never wake. The
    // exception goes on to whoever runs these steps.
    self->done_ = self->failed_ = true;
    throw;
  }
  self->done_ = true;
}

bool LoadableObject::IsValidURL() const { return WebRequest::IsSecureAddress(identifier_); }

std::string LoadableObject::GetProgressBytesString() const {
  return content_length == 0 ? "" : BytesToString(static_cast<double>(progress()) * content_length, content_length);
}

std::string LoadableObject::BytesToString(double current, int64_t total) {
  constexpr std::array kUnits{"b", "Kb", "Mb", "Gb"};
  // The total picks the unit for both numbers: 2500000 of 5000000 passes 1024 twice, so the unit
  // is 1048576 and the result "2.38/4.77 Mb".
  size_t power = 0;
  double unit = 1;
  // Gb is the largest unit, so that a larger size is never divided down and then called bytes.
  for (; power + 1 < kUnits.size() && total >= unit * 1024; ++power) unit *= 1024;
  const auto rounded = [&](double bytes) { return std::nearbyint(bytes / unit * 100) / 100; };
  return fmt::format("{}/{} {}", rounded(current), rounded(static_cast<double>(total)), kUnits[power]);
}

}  // namespace Zuv
