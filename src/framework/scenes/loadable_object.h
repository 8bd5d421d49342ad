#pragma once

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace Zuv {

// The base of a resource that is loaded once: at once, in the next transition, or in a transition to certain scenes
// (for which it waits as an offer). Make it with std::make_shared.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
 public:
  class LoadableEnumerator;
  enum class LoadMode { NotLoad, LoadAsync, LoadForNextScene };

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  LoadableObject& LoadAsync();
  // In "InitScene" the first transition loads it; elsewhere it starts now.
  LoadableObject& LoadOnZeroScene();
  // No scenes means all.
  LoadableObject& SetNecessaryFor(SceneNames scenes);
  LoadableObject& ClearNecessaryAll();

  const std::string& identifier() const final { return identifier_; }
  bool isDone() const final { return done_; }
  // Its steps threw; it then counts as done.
  bool failed() const { return failed_; }
  LoadMode loadMode() const { return load_mode_; }
  std::string GetProgressBytesString() const final;
  Steps GetEnumerator() final;
  void Dispose() override { done_ = true; }

  bool IsValidURL() const;
  // "2.38/4.77 Mb".
  static std::string BytesToString(double current, int64_t total);

  bool IsEmpty() final { return false; }
  bool IsValid() final { return !done_ && bound_; }
  int priority() const final { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  const SceneNames& ScenesList() const final { return dependent_scenes_; }

 protected:
  // The steps that do the loading.
  virtual Steps GetInstruction() = 0;

  int64_t content_length = 0;  // In bytes; 0 when it is not known.

 private:
  static Steps Load(std::shared_ptr<LoadableObject> self);

  std::string identifier_;
  SceneNames dependent_scenes_;
  LoadMode load_mode_ = LoadMode::NotLoad;
  bool done_ = false, failed_ = false, started_ = false, bound_ = false;
};

// Any step sequence as a preloadable.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(Steps instruction, std::string identifier)
      : LoadableObject(std::move(identifier)), instruction_(std::move(instruction)) {}

  // Nobody knows how far it is, so this only goes round.
  float progress() const override { return static_cast<float>(std::fmod(Time::now() * 0.3, 1)); }

 private:
  Steps GetInstruction() override { return std::move(instruction_); }

  Steps instruction_;
};

}  // namespace Zuv
