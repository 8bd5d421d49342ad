#pragma once

#include <optional>

#include "engine/animation/animator.h"

namespace engine {

// Sets and queues the clips of the Animator beside it by name. A track takes over the layer in its position, and keeps
// its clips while the object is inactive. A clip that the animator lacks is logged as an error.
class Skeleton final : public Component {
 public:
  static void Describe(Schema<Skeleton>& schema);

  // From its start, in place of what the track plays or has queued.
  void SetClip(int track, std::string_view name, bool loop);
  // After the clips before it; one of those that loops ends with its round.
  void QueueClip(int track, std::string_view name, bool loop);
  // Goes on by that many seconds.
  void SkipAhead(int track, float seconds);
  const std::string& clip(int track = 0) const { return animator().state(track); }

  // In seconds; also in a template. Nothing when there is no such clip.
  std::optional<float> Duration(std::string_view name) const;

  float time_scale() const { return animator().speed(); }
  void set_time_scale(float scale) { animator().set_speed(scale); }

  void OnLoaded() override;

 private:
  Animator& animator() const { return *Get<Animator>(); }
  const Clip* FindClip(std::string_view name) const;
  Animator::Layer& TakeLayer(int track);

  Data first_clip_;
  float blend_ = 0;
};

}  // namespace engine
