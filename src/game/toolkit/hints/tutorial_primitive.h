#pragma once

#include <memory>
#include <vector>

#include "game/toolkit/hints/finger.h"

namespace Zuv_Tutorials {

enum class Directions { Up, Down, Left, Right };

// A place in the world, given outright or as where an object stands right now.
struct Spot {
  Spot(Vec3 position) : at(position) {}
  Spot(Vec2 position) : at(position, 0) {}
  Spot(const SceneObject& object) : at(object.position()) {}
  Spot(const Ref<SceneObject>& object) : at(object->position()) {}

  Vec3 at;
};

// One gesture of the hint hand, timed by a tween. It plays as part of a FingerTutorial, which keeps its own copy.
class ITutorialPrimitive : public std::enable_shared_from_this<ITutorialPrimitive> {
 public:
  virtual ~ITutorialPrimitive() = default;

  void SetFinger(Ref<Finger> finger) { finger_ = std::move(finger); }
  // The finger appears after the delay.
  void Play();
  // Stops without completing.
  virtual void Kill();
  virtual void Pause();
  // Ends at once, with the completion callbacks.
  void Complete();

  void AddOnComplete(Action callback) { onComplete_.push_back(std::move(callback)); }
  void AddOnUpdate(Action callback) { onUpdate_.push_back(std::move(callback)); }

 protected:
  using Callbacks = std::vector<Action>;
  // Whether SetUpdate may take a gesture's timer off game time.
  enum class Clock { Game, AsSet };
  // How a gesture keeps to the object given to SetParent.
  struct Binding {
    bool follows = false, hangsBelow = false;
  };

  // Sets the finger's clip.
  virtual void DefineAnimation() = 0;
  // Puts the finger in place and returns the tween that lasts as long as the gesture.
  virtual Tween CreateTweens() = 0;
  virtual void OnCycleEnded() {}

  // Gives a tween the gesture's callbacks, loops, ease and delay.
  Tween tParams(const Tween& tween);
  // For a gesture that stays in one place.
  Tween HoldAt(Vec3 position, float seconds, Clock clock);
  void LoopClip(FingerAnimations clip) { finger_->SetAnimation(clip, FingerAnimations::None, true); }

  // Calls a method later; the gesture lives until then.
  Action Later(void (ITutorialPrimitive::*method)());
  void Started();
  void Updated();
  void CycleEnded();
  void PassedWayPoint() { StartCallbacks(onWaypointChange_); }
  void Paused() { StartCallbacks(onPause_); }
  void Completed() { StartCallbacks(onComplete_); }
  static void StartCallbacks(const Callbacks& callbacks);

  Ref<Finger> finger_;
  Tween tween_;
  Callbacks onStart_, onComplete_, onStepComplete_, onPause_, onUpdate_, onWaypointChange_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  bool speedBased_ = false, unscaledTime_ = false;
  Binding binding_;
  Ref<SceneObject> parent_;
};

// The settings of a gesture of class T, which can be chained: Tap(door).SetDelay(1).SetLoops(3).
template <class T>
class TutorialPrimitiveBase : public ITutorialPrimitive {
 public:
  T& OnStart(Action callback) { return Append(onStart_, callback); }
  T& OnComplete(Action callback) { return Append(onComplete_, callback); }
  T& OnPause(Action callback) { return Append(onPause_, callback); }
  T& OnStepComplete(Action callback) { return Append(onStepComplete_, callback); }
  T& OnUpdate(Action callback) { return Append(onUpdate_, callback); }
  T& OnWayPointChange(Action callback) { return Append(onWaypointChange_, callback); }

  T& SetDelay(float seconds) { return Set(delay_, seconds); }
  // With Tween::kEndless it never completes by itself.
  T& SetLoops(int cycles, LoopType type = LoopType::Restart) {
    loops_ = cycles;
    return Set(loopType_, type);
  }
  T& SetEase(Ease ease) { return Set(ease_, ease); }
  T& SetSpeedBase(bool speedBased) { return Set(speedBased_, speedBased); }
  T& SetUpdate(bool unscaled) { return Set(unscaledTime_, unscaled); }
  // Keeps the finger on a moving object. Circle and the gestures that travel ignore it.
  T& SetParent(Ref<SceneObject> parent) { return Set(parent_, parent); }

 protected:
  template <class Value>
  T& Set(Value& setting, const Value& value) {
    setting = value;
    return static_cast<T&>(*this);
  }

 private:
  T& Append(Callbacks& callbacks, const Action& callback) {
    callbacks.push_back(callback);
    return static_cast<T&>(*this);
  }
};

}  // namespace Zuv_Tutorials
