#pragma once

#include <span>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// Turns what fingers do, whenever they do it, into each frame's touches. It holds back whatever would make a frame
// ambiguous, so that the game sees every press where it fell, then the last move, and then the release.
class TouchTracker {
 public:
  // A finger that stays this near for this long is taken for the hand that holds the tablet.
  static constexpr float kRestingSeconds = 2;
  static constexpr float kRestingPixels = 12;

  void Press(int finger, Vec2 position) { queue_.push_back({Event::Press, finger, position}); }
  void Move(int finger, Vec2 position) { queue_.push_back({Event::Move, finger, position}); }
  void Release(int finger) { queue_.push_back({Event::Release, finger}); }
  void Cancel(int finger) { queue_.push_back({Event::Cancel, finger}); }
  void CancelAll() { queue_.push_back({Event::CancelAll}); }

  void BeginFrame(float real_seconds);
  std::span<const Touch> touches() const { return touches_; }

 private:
  struct Event {
    enum Kind { Press, Move, Release, Cancel, CancelAll } kind;
    int finger = 0;
    Vec2 position{0};
  };
  struct Rest {
    Vec2 place;
    float seconds = 0;
  };

  void ForgetEnded();
  void BeginNewFirstTouch();
  // These return false when the event has to wait for the next frame.
  bool Apply(const Event& event);
  bool ApplyPress(const Event& event);
  bool End(size_t index, bool canceled);

  size_t IndexOf(int finger) const;
  bool IsResting(size_t index) const { return rests_[index].seconds >= kRestingSeconds; }
  bool AnyIn(TouchPhase phase) const;

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<Rest> rests_;  // one for each touch
  bool first_touch_gone_ = false;
};

}  // namespace engine
