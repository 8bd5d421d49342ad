/*
 * Turns a queue of finger events into the touches of each frame. BeginFrame drops the touches that
 * ended in the last frame, marks the others as stationary and applies events in order until one
 * has to wait. That event and all behind it stay queued, so order is kept. touches_ and rests_ run
 * in parallel and must grow and shrink together.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchTracker::BeginFrame(float real_seconds) {
  ForgetEnded();
  for (size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].delta = Vec2(0);
    rests_[i].seconds += real_seconds;
  }
  if (std::exchange(first_touch_gone_, false) && !touches_.empty()) BeginNewFirstTouch();

  // A press, a move and a release that come at once take three frames: Began, then Moved, then
  // Ended.
  auto next = queue_.begin();
  while (next != queue_.end() && Apply(*next)) ++next;
  queue_.erase(queue_.begin(), next);
}

void TouchTracker::ForgetEnded() {
  // Goes backwards, so that erasing a touch does not shift those still to be looked at.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].phase != TouchPhase::Ended) continue;
    touches_.erase(touches_.begin() + i);
    rests_.erase(rests_.begin() + i);
    if (i == 0) first_touch_gone_ = true;
  }
}

// Whoever follows the first touch must see it begin, or its position would jump in the middle of a drag.
// A resting hand is let go instead, so that it presses nothing.
void TouchTracker::BeginNewFirstTouch() {
  if (IsResting(0)) {
    // Every touch is Stationary at this point, so End cannot refuse.
    End(0, true);
  } else {
    touches_[0].phase = TouchPhase::Began;
  }
}

bool TouchTracker::Apply(const Event& event) {
  if (event.kind == Event::Press) return ApplyPress(event);
  if (event.kind == Event::CancelAll) {
    bool all_ended = true;
    // The &= calls End for each touch, even after one has refused.
    for (size_t i = 0; i < touches_.size(); ++i) all_ended &= End(i, true);
    return all_ended;
  }

  const size_t index = IndexOf(event.finger);
  if (index == touches_.size()) return true;  // It was let go of earlier.
  if (event.kind != Event::Move) return End(index, event.kind == Event::Cancel);

  Touch& touch = touches_[index];
  if (touch.position == event.position) return true;
  if (touch.phase == TouchPhase::Began) return false;
  touch.phase = TouchPhase::Moved;
  touch.delta += event.position - touch.position;
  touch.position = event.position;
  // Distance is measured from where the rest began, not from the last frame, so a slow drag also
  // gets away. Beyond 12 pixels the time starts again from zero.
  if (Distance(touch.position, rests_[index].place) > kRestingPixels) rests_[index] = {touch.position};
  return true;
}

bool TouchTracker::ApplyPress(const Event& event) {
  bool must_wait = false;
  for (size_t i = 0; i < touches_.size(); ++i) {
    // The same finger again means that its release was lost.
    if (!IsResting(i) && touches_[i].finger != event.finger) continue;
    // End may refuse while another touch is beginning. The press then waits and tries again in the
    // next frame.
    End(i, true);
    must_wait = true;
  }
  if (must_wait || AnyIn(TouchPhase::Ended)) return false;
  touches_.push_back({event.finger, TouchPhase::Began, event.position});
  rests_.push_back({event.position});
  return true;
}

bool TouchTracker::End(size_t index, bool canceled) {
  Touch& touch = touches_[index];
  if (touch.phase == TouchPhase::Ended) return true;
  // A touch that moved in this frame is released in the next, so that its last move is seen. A
  // cancel skips that wait, but both wait while any touch is beginning.
  if (AnyIn(TouchPhase::Began) || (touch.phase == TouchPhase::Moved && !canceled)) return false;
  touch.phase = TouchPhase::Ended;
  touch.canceled = canceled;
  return true;
}

size_t TouchTracker::IndexOf(int finger) const {
  const auto is_it = [&](const Touch& touch) { return touch.finger == finger && touch.phase != TouchPhase::Ended; };
  return std::find_if(touches_.begin(), touches_.end(), is_it) - touches_.begin();
}

bool TouchTracker::AnyIn(TouchPhase phase) const {
  return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& touch) { return touch.phase == phase; });
}

}  // namespace engine
