/*
 * Measures the hand's clips once and starts clips on a skeleton. The lengths come from the
 * template's skeleton through GetAnimLength, so they are 0 until Init has run. The KillAndClear
 * helpers end a running tween and empty its handle in one step.
 */
#include "game/toolkit/hints/finger_utils.h"

#include "engine/animation/tweens.h"

namespace Zuv_Tutorials {

void FingerUtils::Init(const Ref<Skeleton>& skeleton) {
  *SWIPE_ANIM_LEENGTH = GetAnimLength(skeleton, "Swipe_Up");
  *TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap");
  *TAP_DOWN_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Down");
  *TAP_UP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Up");
  *SHAKE_ANIM_LENGTH = GetAnimLength(skeleton, "Shake");
  *ZOOM_ANIM_LENGTH = GetAnimLength(skeleton, "Zoom_In");
  *DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Double_Tap");
  *TWIST_ANIM_LENGTH = GetAnimLength(skeleton, "Twist_ClockWise");
  *POINT_ANIM_LENGTH = GetAnimLength(skeleton, "Point_Up");
  *WIPE_ANIM_LENGTH = GetAnimLength(skeleton, "Wipe");
  *CIRCLE_ANIM_LENGTH = GetAnimLength(skeleton, "Circle_ClockWise");
}

float FingerUtils::GetAnimLength(const Ref<Skeleton>& skeleton, std::string_view name) {
  if (!skeleton) {
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
  }
  const std::optional<float> seconds = skeleton->Duration(name);
  if (!seconds) Log::Error("The finger has no clip \"{}\"", name);
  // A missing clip is logged and counts as 0 seconds, so timing built on it collapses instead of
  // stopping the game.
  return seconds.value_or(0);
}

void FingerUtils::SetSkeletonAnimation(const Ref<Skeleton>& skeleton, const std::string& clip1,
                                       const std::string& clip2, bool loop, std::optional<Vec2> delay) {
  if (!skeleton) return Log::Info("SetAnimation: Anim is null");
  if (delay) {
    // The wait is a random time between x and y. The call inside passes no delay, so it sets the
    // clips at once rather than waiting again.
    tween::Timer(skeleton, Random::Float(delay->x, delay->y)).OnComplete([=] {
      SetSkeletonAnimation(skeleton, clip1, clip2, loop);
    });
  } else if (!clip1.empty()) {
    // The first clip loops only when it is alone. With Tap_Down, Tap_Down_Idle and loop set,
    // Tap_Down plays once and the idle clip repeats.
    skeleton->SetClip(0, clip1, loop && clip2.empty());
    if (!clip2.empty()) skeleton->QueueClip(0, clip2, loop);
  }
}

void FingerUtils::SetAnimationAtRandomFrame(Skeleton& skeleton, int track, std::string_view name, bool loop) {
  skeleton.SetClip(track, name, loop);
  // The clip must be set first, as the skip applies to what the track is playing. A clip of
  // unknown length starts from its beginning.
  skeleton.SkipAhead(track, Random::Float(0, skeleton.Duration(name).value_or(0)));
}

void FingerUtils::KillAndClear(Tween& tween) { std::exchange(tween, {}).Kill(); }

void FingerUtils::KillAndClear(TweenSequence& sequence) {
  // The caller's handle is empty before Complete runs, so a sequence that a completion callback
  // stores there is not killed by the next line.
  const TweenSequence ending = std::exchange(sequence, {});
  ending.Complete();
  ending.Kill();
}

}  // namespace Zuv_Tutorials
