#pragma once

#include "engine/animation/animation_set.h"
#include "engine/animation/dial.h"

namespace engine {

// The parts of one rig, and what the playing clips make of them. A channel is held from when a clip first keys it
// until it is back at rest, and only a held one is written.
class Pose {
 public:
  Pose() = default;
  // Throws a ContentError for what the rig lacks.
  Pose(SceneObject& root, const AnimationSet& set);
  void Repoint(const Repointing& twins);

  // The clip begins or ends: what it keys takes that long to get from where it is to where it is to be.
  void Blend(const Clip& clip, float seconds, bool root_motion);
  // Carries the root on by so many rounds of a loop.
  void CarryRoot(const Clip& clip, int rounds);
  // Puts the root back at once, so that the game finds it at rest.
  void ReleaseRoot(bool root_motion);

  // Each frame: mix in the clips from the first layer to the last, then show the result.
  void Mix(const Clip& clip, float time, bool additive);
  void Show(float seconds);

 private:
  struct Channel {
    bool carried() const { return of_root && dial.property() <= Property::Angle; }
    bool is_angle() const { return dial.property() == Property::Angle || dial.property() == Property::Turn; }
    void Hold();
    void FollowTheGame();
    void Show(float seconds);

    float rest = 0, value = 0, shown = 0;
    float blend_from = 0, blend_seconds = 0, blend_left = 0;
    bool held = false, keyed = false, changing_clip = false;
    bool of_root = false;  // Of the transform of the animator's own object.
    Dial dial;
  };

  std::vector<Channel> channels_;
};

}  // namespace engine
