/*
 * Keeps one count of clip time played, which grows in either direction of play. Rounds, the end
 * and the place in the clip are worked out from it, and a negative speed just mirrors the place
 * and the event times.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

bool Playback::finished() const { return !clip_ || (!loop_ && RoundAt(played_) > 0); }

float Playback::time() const {
  const double length = clip_->length;
  // The slack can count a round as over slightly early, which would make this negative.
  const double into = finished() ? length : std::max(played_ - RoundAt(played_) * length, 0.0);
  return static_cast<float>(speed_ < 0 ? length - into : into);
}

void Playback::SkipAhead(float rounds) {
  // Whole rounds are dropped: 2.25 adds a quarter of the clip. Events skipped this way are not
  // reported.
  if (clip_) played_ += (rounds - std::floor(rounds)) * clip_->length;
}

int Playback::Advance(float seconds, std::vector<int>& due) {
  const bool first = !std::exchange(begun_, true);
  if (!clip_) return 0;
  const double before = std::exchange(played_, played_ + seconds * std::abs(speed_) * clip_->speed);
  const int from = RoundAt(before), to = RoundAt(played_);

  const std::vector<Clip::Event>& events = clip_->events;
  for (int round = from; round <= (loop_ ? to : 0); ++round) {
    for (size_t i = 0; i < events.size(); ++i) {
      const Clip::Event& event = events[speed_ < 0 ? events.size() - 1 - i : i];
      const double at = round * double{clip_->length} + (speed_ < 0 ? clip_->length - event.time : event.time);
      // An event within the slack was reported by the previous call, so it is left out now. The
      // first call has none before it and includes an event right at the start.
      const bool ahead = first ? at >= before : at > before + kFrameSlack;
      if (ahead && at <= played_ + kFrameSlack) due.push_back(event.action);
    }
  }
  return to - from;
}

int Playback::RoundAt(double played) const {
  const int round = static_cast<int>((played + kFrameSlack) / clip_->length);
  // Without a loop the count stops at 1, which is what finished() looks for.
  return loop_ ? round : std::min(round, 1);
}

}  // namespace engine
