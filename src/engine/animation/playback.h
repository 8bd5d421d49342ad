#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// One run through a clip, or through none.
class Playback {
 public:
  Playback() = default;
  // A negative speed plays it backwards.
  Playback(const Clip* clip, bool loop, float speed) : clip_(clip), loop_(loop), speed_(speed) {}

  const Clip* clip() const { return clip_; }
  bool backwards() const { return speed_ < 0; }
  bool begun() const { return begun_; }
  // How often it has played: 1.5 is halfway through its second round.
  float rounds() const { return clip_ ? static_cast<float>(played_ / clip_->length) : 0; }
  bool finished() const;
  // The place in the clip.
  float time() const;

  void SkipAhead(float rounds);
  // Adds the actions of the events that it passes to `due`, and returns how many rounds ended.
  int Advance(float seconds, std::vector<int>& due);

 private:
  int RoundAt(double played) const;

  const Clip* clip_ = nullptr;
  bool loop_ = false, begun_ = false;
  float speed_ = 1;
  double played_ = 0;
};

}  // namespace engine
