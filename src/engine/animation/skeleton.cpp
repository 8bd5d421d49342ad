/*
 * Finds clips by name and hands them to the neighbouring Animator as playbacks, either switched to
 * at once or put in a layer's queue. The public calls reach their layer through TakeLayer, which
 * creates it if needed and detaches it from the Animator's state.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace engine {

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Field("clip", &Skeleton::first_clip_);
  schema.Field("blend", &Skeleton::blend_);
}

void Skeleton::OnLoaded() {
  if (!Get<Animator>()) throw std::runtime_error("a Skeleton needs an Animator beside it");
  // The clip library is read below, so the Animator is loaded first.
  animator().OnLoaded();
  if (!first_clip_) return;
  const Clip* clip = animator().set_->library.Find(first_clip_.text());
  if (!clip) first_clip_.Fail(fmt::format("there is no clip \"{}\"", first_clip_.text()));
  animator().Switch(TakeLayer(0), Playback(clip, true, 1), 0);
}

void Skeleton::SetClip(int track, std::string_view name, bool loop) {
  const Clip* clip = FindClip(name);
  if (!clip) return;
  Animator::Layer& layer = TakeLayer(track);
  // Otherwise clips queued behind the old one would follow the new one.
  layer.queue.clear();
  // An inactive object gets no blend time.
  animator().Switch(layer, Playback(clip, loop, 1), object().active_in_scene() ? blend_ : 0);
}

void Skeleton::QueueClip(int track, std::string_view name, bool loop) {
  if (const Clip* clip = FindClip(name)) TakeLayer(track).queue.emplace_back(clip, loop, 1);
}

void Skeleton::SkipAhead(int track, float seconds) {
  Playback& playback = TakeLayer(track).playback;
  // Playback counts in rounds and keeps the fraction: 3 seconds of a 2-second clip are 1.5 rounds,
  // which moves it on by half a round.
  if (playback.clip()) playback.SkipAhead(seconds / playback.clip()->seconds());
}

std::optional<float> Skeleton::Duration(std::string_view name) const {
  // Looks the name up directly, so a missing clip is an empty answer here and is not logged.
  const Clip* clip = animator().set_->library.Find(name);
  return clip ? std::optional(clip->seconds()) : std::nullopt;
}

const Clip* Skeleton::FindClip(std::string_view name) const {
  const Clip* clip = animator().set_->library.Find(name);
  if (!clip) Log::Error("The skeleton of \"{}\" has no clip \"{}\"", object().path(), name);
  return clip;
}

Animator::Layer& Skeleton::TakeLayer(int track) {
  std::vector<Animator::Layer>& layers = animator().layers_;
  // Growing can move the layers in memory, so do not keep a returned reference across a call for a
  // higher track.
  if (std::ssize(layers) <= track) layers.resize(track + 1);
  // A negative track makes at() throw std::out_of_range.
  Animator::Layer& layer = layers.at(track);
  layer.state = nullptr;
  layer.queue_blend = blend_;
  return layer;
}

}  // namespace engine
