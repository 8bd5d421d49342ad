#pragma once

#include "engine/animation/ease.h"
#include "engine/core/delegate.h"

namespace engine {

class Timeline;

// What a tween's next loop does: begin again, run backwards, or go on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a change over time, made by the functions of tweens.h. Dropping the handle does not stop the tween,
// and once the tween has ended, whatever is asked of the handle does nothing.
class Tween {
 public:
  static constexpr int kEndless = -1;
  // Gives the progress, from 0 to 1.
  using CustomEase = float (*)(float time, float duration);

  Tween() = default;
  explicit Tween(Ref<Timeline> timeline) : timeline_(std::move(timeline)) {}

  // Settings, to be given before its first frame.
  Tween SetEase(Ease ease) const;
  Tween SetEase(CustomEase ease) const;
  // Before the first loop only.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetId(int id) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // The seconds that it was given are units a second instead.
  Tween SetSpeedBased(bool speed_based = true) const;

  // Each replaces the one given before. What a callback throws is logged.
  Tween OnStart(Action call) const;
  Tween OnUpdate(Action call) const;
  Tween OnLoopEnd(Action call) const;
  Tween OnWaypoint(Action call) const;
  Tween OnPause(Action call) const;
  Tween OnComplete(Action call) const;

  // Neither completed nor killed, and its owner lives.
  bool active() const;
  bool paused() const;
  void Pause() const;
  void Resume() const;
  // Stops where it is, with no callback.
  void Kill() const;
  // Jumps to its end, with the callbacks. An endless one has none, and goes on.
  void Complete() const;

 private:
  friend class TweenSequence;

  template <class Member, class Value>
  Tween With(Member member, Value value) const;

  Ref<Timeline> timeline_;
};

// Tweens that play one after the other, as one. It ends silently when one of them loses its owner.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(Ref<Tracked> owner);

  // Takes over a tween that has not yet started and is not endless.
  TweenSequence Append(const Tween& step) const;
};

}  // namespace engine
