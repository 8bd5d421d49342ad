#pragma once

// The gestures that a FingerTutorial can show. Their settings are those of TutorialPrimitiveBase.

#include "engine/animation/path.h"
#include "game/toolkit/hints/finger_tutorial.h"
#include "game/toolkit/hints/finger_utils.h"

using Zuv_Tutorials::Directions;
using Zuv_Tutorials::FingerTutorial;

enum class ZoomType { In, Out };
// Which coordinates of its points a travelling finger follows: all three, or x and y in the plane z = 0 where the
// toolkit's 2D moves run.
enum class PathMode { Full3D, Flat };
enum class RotationType { ClockWise, CounterClockWise };

namespace Zuv_Tutorials {

// A gesture that repeats one clip in one place; a cycle lasts as long as the clip.
template <class T>
class ClipGesture : public TutorialPrimitiveBase<T> {
 protected:
  using Clock = ITutorialPrimitive::Clock;

  ClipGesture(Spot spot, FingerAnimations clip, Slot<float>& seconds, Clock clock, ITutorialPrimitive::Binding binding)
      : position_(spot.at), clip_(clip), seconds_(&seconds), clock_(clock) {
    this->binding_ = binding;
  }

  void DefineAnimation() override { this->LoopClip(clip_); }
  Tween CreateTweens() override { return this->HoldAt(position_, **seconds_, clock_); }

 private:
  Vec3 position_;
  FingerAnimations clip_;
  Slot<float>* seconds_;
  Clock clock_;
};

// One or more places in the world.
struct Route {
  Route(Spot start, Spot end) : points{start.at, end.at} {}
  Route(std::vector<Vec3> positions);
  Route(const std::vector<Ref<SceneObject>>& objects);

  std::vector<Vec3> points;
};

}  // namespace Zuv_Tutorials

// Taps on a spot.
class Tap final : public Zuv_Tutorials::ClipGesture<Tap> {
 public:
  explicit Tap(Zuv_Tutorials::Spot spot, bool scaleWhileTap = false);
};

// Taps twice. The hand has one double-tap clip, so `scaleWhileTap` is only kept.
class DoubleTap final : public Zuv_Tutorials::ClipGesture<DoubleTap> {
 public:
  explicit DoubleTap(Zuv_Tutorials::Spot spot, bool scaleWhileTap = false);

  bool scaleWhileTap() const { return scaleWhileTap_; }

 private:
  bool scaleWhileTap_;
};

// Turns two fingers about a spot.
class Twist final : public Zuv_Tutorials::ClipGesture<Twist> {
 public:
  Twist(Zuv_Tutorials::Spot spot, RotationType rotationType);
};

// Spreads or pinches two fingers.
class Zoom final : public Zuv_Tutorials::ClipGesture<Zoom> {
 public:
  Zoom(Zuv_Tutorials::Spot spot, ZoomType type);

 private:
  void OnCycleEnded() override;
};

// Rubs to and fro.
class Wipe final : public Zuv_Tutorials::ClipGesture<Wipe> {
 public:
  explicit Wipe(Zuv_Tutorials::Spot spot);
};

// Draws a circle round a spot.
class Circle final : public Zuv_Tutorials::ClipGesture<Circle> {
 public:
  Circle(Zuv_Tutorials::Spot spot, RotationType direction);
};

// Presses and jiggles.
class Shake final : public Zuv_Tutorials::ClipGesture<Shake> {
 public:
  explicit Shake(Zuv_Tutorials::Spot spot);
};

// Points at a spot, turned by `angle` degrees. The finger keeps that angle afterwards.
class Point final : public Zuv_Tutorials::ClipGesture<Point> {
 public:
  Point(Zuv_Tutorials::Spot spot, Directions direction, float angle = 0);

 private:
  Tween CreateTweens() override;

  float angle_;
};

// Presses and holds for `duration` seconds a cycle; a negative one means as good as for ever.
class TapNHold final : public Zuv_Tutorials::TutorialPrimitiveBase<TapNHold> {
 public:
  TapNHold(Zuv_Tutorials::Spot spot, float duration);

 private:
  void DefineAnimation() override;
  Tween CreateTweens() override;
  void OnCycleEnded() override { DefineAnimation(); }

  Vec3 position_;
  float duration_;
};

// Swipes across a spot, or from one spot to another. It sets the finger's angle itself, and leaves it upright.
class Swipe final : public Zuv_Tutorials::TutorialPrimitiveBase<Swipe> {
 public:
  Swipe(Zuv_Tutorials::Spot spot, Directions direction, float angle = 0);
  Swipe(Zuv_Tutorials::Spot start, Zuv_Tutorials::Spot end);

  void Kill() override;
  void Pause() override;

 private:
  enum class SwipeType { Position, Interval };

  void DefineAnimation() override;
  Tween CreateTweens() override;

  SwipeType swipeType_;
  Vec3 start_, end_{};
  Directions direction_;
  float angle_ = 0;
};

// Slides a pressed finger along a route in `duration` seconds.
class Drag final : public Zuv_Tutorials::TutorialPrimitiveBase<Drag> {
 public:
  Drag(Zuv_Tutorials::Route route, float duration, PathType type = PathType::Linear);

 private:
  void DefineAnimation() override;
  Tween CreateTweens() override;

  Zuv_Tutorials::Route route_;
  float duration_;
  PathType type_;
};

// Presses, carries along a route in `duration` seconds, and lets go, always on game time. It takes no delay, and its
// start callbacks run both at the press and at the carry. Like every gesture it is killed without completing, since
// completing would move a stopped hint on to its next gesture.
class DragNDrop final : public Zuv_Tutorials::TutorialPrimitiveBase<DragNDrop> {
 public:
  DragNDrop(Zuv_Tutorials::Route route, float duration, PathType type = PathType::CatmullRom,
            PathMode mode = PathMode::Full3D);

  DragNDrop& SetPathType(PathType type) { return Set(type_, type); }
  DragNDrop& SetPathMode(PathMode mode) { return Set(mode_, mode); }
  void Pause() override;

 private:
  void DefineAnimation() override;
  Tween CreateTweens() override;
  void OnCycleEnded() override { DefineAnimation(); }

  Zuv_Tutorials::Route route_;
  float duration_;
  PathType type_;
  PathMode mode_;
};
