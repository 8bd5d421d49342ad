/*
 * Builds the curve of one number and samples it. Through works out the slopes of the inner keys
 * before it drops those outside the clip; Wave needs just one key, for its middle. At applies the
 * delay that Lag stored, then returns the sine or a point on the way between two keys.
 */
#include "engine/animation/curve.h"

#include "engine/core/math.h"

namespace engine {
namespace {

using Key = Curve::Key;

// The keys of three rounds in a row, so that those of the middle one have their true neighbours.
std::vector<Key> ThreeRounds(std::vector<Key> keys, float length) {
  if (keys.back().time - keys.front().time > length - kFrameSlack) {
    // A loop that ends on another value, such as a wheel's, jumps back.
    if (keys.back().value != keys.front().value) return keys;
    // The first key of the next round stands in for the last, so it takes over the ease of the way
    // there.
    keys.front().ease = keys.back().ease;
    keys.pop_back();
  }
  std::vector<Key> rounds;
  for (const float shift : {-length, 0.f, length}) {
    for (const Key& key : keys) rounds.push_back({key.time + shift, key.value, key.ease});
  }
  return rounds;
}

// The harmonic mean of the two gradients, which keeps the curve from overshooting.
float SlopeAt(const Key& before, const Key& key, const Key& after) {
  const float in = (key.value - before.value) / (key.time - before.time);
  const float out = (after.value - key.value) / (after.time - key.time);
  // Gradients 1 and 3 give 1.5; opposite or flat ones give 0, so a peak stays at its key.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

Curve Curve::Through(std::vector<Key> keys, float length, bool loop) {
  if (loop && keys.size() > 1) keys = ThreeRounds(std::move(keys), length);
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);

  // Keeps one key at or beyond each end where there is one: a loop of 2 seconds with keys at 0.5
  // and 1.5 keeps -0.5, 0.5, 1.5 and 2.5.
  auto first = keys.begin(), last = keys.end() - 1;
  while (first != last && first[1].time <= 0) ++first;
  while (last != first && last[-1].time >= length) --last;
  Curve curve;
  curve.keys_.assign(first, last + 1);
  return curve;
}

Curve Curve::Wave(float middle, float height, float period) {
  Curve curve;
  curve.keys_ = {{0, middle}};
  curve.wave_height_ = height;
  curve.wave_rate_ = 2 * kPi / period;
  return curve;
}

void Curve::Lag(float seconds, float length) {
  // Wraps the delay into one round: -0.5 in a loop of 2 becomes 1.5.
  lag_ = seconds - length * std::floor(seconds / length);
  length_ = length;
}

float Curve::At(float time) const {
  time += time < lag_ ? length_ - lag_ : -lag_;
  if (wave_height_ != 0) return keys_.front().value + wave_height_ * std::sin(time * wave_rate_);

  auto next = keys_.begin();
  while (next != keys_.end() && next->time <= time + kFrameSlack) ++next;
  if (next == keys_.begin()) return next->value;
  const Key& from = next[-1];
  if (next == keys_.end()) return from.value;

  const float seconds = next->time - from.time, rise = next->value - from.value;
  const float t = std::max(time - from.time, 0.f) / seconds;
  if (next->ease) return from.value + rise * Eased(*next->ease, t);
  // Slopes are per second, while t runs from 0 to 1 between the two keys.
  const float leaving = from.slope * seconds, arriving = next->slope * seconds;
  return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace engine
