#pragma once

#include <array>
#include <span>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"

namespace Zuv_Tutorials {

// The lengths of the hand's clips, and small operations that the hints share.
class FingerUtils {
 public:
  // Seconds that stand for "without end".
  static constexpr float kInfinity = 1000;

  static inline Slot<float> SWIPE_ANIM_LEENGTH, TAP_ANIM_LENGTH, TAP_DOWN_ANIM_LENGTH, TAP_UP_ANIM_LENGTH,
      SHAKE_ANIM_LENGTH, ZOOM_ANIM_LENGTH, DOUBLE_TAP_ANIM_LENGTH, TWIST_ANIM_LENGTH, POINT_ANIM_LENGTH,
      WIPE_ANIM_LENGTH, CIRCLE_ANIM_LENGTH;

  static void Init(const Ref<Skeleton>& skeleton);
  // 0 without a skeleton or such a clip, which is logged.
  static float GetAnimLength(const Ref<Skeleton>& skeleton, std::string_view name);

  // With a second clip the first plays once, and `loop` is for the second. `delay` is a range of seconds to wait first.
  static void SetSkeletonAnimation(const Ref<Skeleton>& skeleton, const std::string& clip1, const std::string& clip2,
                                   bool loop, std::optional<Vec2> delay = {});
  static void SetAnimationAtRandomFrame(Skeleton& skeleton, int track, std::string_view name, bool loop);

  static void KillAndClear(Tween& tween);
  // Completes it first.
  static void KillAndClear(TweenSequence& sequence);

  // New containers with the same elements.
  template <class T, size_t N>
  static std::array<T, N> Copy(const std::array<T, N>& array) {
    return array;
  }
  template <class T, size_t N>
  static std::array<T, N> CopyArray(const std::array<T, N>& array) {
    return Copy(array);
  }
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return list;
  }
  template <class T>
  static std::vector<T> CopyList(const std::vector<T>& list) {
    return Copy(list);
  }

  // Shuffled copies, every order as likely as any other.
  template <class T, size_t N>
  static std::array<T, N> Shuffle(std::array<T, N> array) {
    ShuffleInPlace(std::span<T>(array));
    return array;
  }
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> list) {
    ShuffleInPlace(std::span<T>(list));
    return list;
  }

 private:
  template <class T>
  static void ShuffleInPlace(std::span<T> items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Random::Int(0, i + 1)]);
  }
};

}  // namespace Zuv_Tutorials
