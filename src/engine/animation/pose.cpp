/*
 * Mixes clip values into channels and writes the outcome to the parts through their dials. Each
 * channel keeps the value at rest, the value being mixed and the value last shown; comparing the
 * last with what the part now holds reveals what the game changed. Mix runs for each clip before
 * Show, which blends, writes and lets go of channels that have settled.
 */
#include "engine/animation/pose.h"

#include <fmt/core.h>

namespace engine {

Pose::Pose(SceneObject& root, const AnimationSet& set) {
  for (const ClipLibrary::Channel& wanted : set.library.channels) {
    const std::string& name = wanted.part.text();
    const Ref<SceneObject> part = name == "." ? Ref<SceneObject>(root) : root.FindBelow(name);
    const std::optional<Dial> dial = part ? Dial::On(*part, wanted) : std::nullopt;
    if (!dial && !set.MayLack(name)) {
      if (!part) wanted.part.Fail(fmt::format("\"{}\" has no part \"{}\"", root.path(), name));
      wanted.track.Fail(fmt::format("\"{}\" has no \"{}\" to animate", part->path(), wanted.track.text()));
    }
    // A channel is added even when its part may be lacking, because tracks and sprites find
    // channels by index. Its empty dial makes Mix and Show pass over it.
    channels_.push_back(
        {.of_root = part == &root && wanted.property <= Property::ScaleY, .dial = dial.value_or(Dial{})});
  }

  for (int number = 0; const auto& [channel, name] : set.library.sprites) {
    Dial& dial = channels_[channel].dial;
    if (dial && !dial.AddSprite(number, name) && !set.MayLack(name.text())) {
      name.Fail(fmt::format("the drawing of \"{}\" has no element \"{}\"", root.path(), name.text()));
    }
    // The number also counts sprites that were passed over, so that it stays the position in the
    // table.
    ++number;
  }
}

void Pose::Repoint(const Repointing& twins) {
  for (Channel& channel : channels_) channel.dial.Repoint(twins);
}

void Pose::Blend(const Clip& clip, float seconds, bool root_motion) {
  for (const Track& track : clip.tracks) {
    Channel& channel = channels_[track.channel];
    channel.changing_clip = true;
    channel.blend_from = channel.shown;
    channel.blend_seconds = channel.blend_left = channel.dial.stepped() ? 0 : seconds;
    // Once let go, the channel takes the place that the motion has reached as its new rest when it
    // is next keyed.
    if (root_motion && channel.carried()) channel.held = false;
  }
}

void Pose::CarryRoot(const Clip& clip, int rounds) {
  for (const Track& track : clip.tracks) {
    Channel& channel = channels_[track.channel];
    // A curve from 0 to 2 that ends three rounds moves the rest by 6, so the next round goes on
    // from there instead of jumping back.
    if (channel.carried())
      channel.rest += (track.curve.At(clip.length) - track.curve.At(0)) * static_cast<float>(rounds);
  }
}

void Pose::ReleaseRoot(bool root_motion) {
  for (Channel& channel : channels_) {
    // The exchange comes before the root motion test, so a carried channel is let go too, but
    // stays where the clip has taken it.
    if (!channel.of_root || !std::exchange(channel.held, false) || (root_motion && channel.carried())) continue;
    channel.FollowTheGame();
    channel.dial.Write(channel.rest, channel.shown);
  }
}

void Pose::Mix(const Clip& clip, float time, bool additive) {
  for (const Track& track : clip.tracks) {
    Channel& channel = channels_[track.channel];
    if (!channel.dial) continue;
    // The first clip to key the channel in a frame sets the value back to rest; later ones build
    // on it.
    if (!std::exchange(channel.keyed, true)) channel.Hold();
    // With a rest of 10 and a first layer that adds 2, the value is 12. A second layer that adds 3
    // makes 15 if additive, but 13 if not, since it starts from the rest again.
    const float keyed = track.curve.At(time), base = additive || track.stacked ? channel.value : channel.rest;
    channel.value = track.combine == Combine::Set ? keyed : track.combine == Combine::Add ? base + keyed : base * keyed;
  }
}

void Pose::Show(float seconds) {
  for (Channel& channel : channels_) {
    if (channel.held && channel.dial) channel.Show(seconds);
  }
}

void Pose::Channel::Hold() {
  if (!std::exchange(held, true)) {
    rest = shown = blend_from = dial.Read();
  } else if (of_root) {
    // For the root, a change made by the game while the channel is held moves the rest as well.
    // Other parts keep the rest read when they were first held.
    FollowTheGame();
  }
  value = rest;
}

void Pose::Channel::FollowTheGame() {
  const float found = dial.Read();
  if (is_angle()) {
    // Angles are set outright, and come back rounded when another axis has been turned.
    constexpr float kRounding = 0.01f;
    if (std::abs(std::remainder(found - shown, 360.f)) > kRounding) rest = shown = blend_from = found;
    return;
  }
  if (found == shown) return;
  if (carried()) {
    rest += found - shown;
  } else if (shown != 0) {
    // Scale follows by ratio: with rest 1 and shown 2, a game that sets 4 makes the rest 2. From a
    // shown 0 there is no ratio, so the rest stays.
    rest *= found / shown;
  }
  blend_from += found - shown;
  shown = found;
}

void Pose::Channel::Show(float seconds) {
  // Held but not keyed means that no clip drives it now, so it heads for its rest.
  if (!keyed) Hold();
  const bool changing = std::exchange(changing_clip, false);
  // Takes the short way round: from 350 to 10, the start becomes -10, a turn of 20 degrees.
  if (changing && is_angle()) blend_from = value + std::remainder(blend_from - value, 360.f);
  if (blend_left > 0) {
    blend_left -= seconds + kFrameSlack;
    value = Lerp(blend_from, value, Eased(Ease::InOutSine, 1 - blend_left / blend_seconds));
  }
  // A channel without a key is let go after the write that ends its blend, which leaves the part
  // at rest.
  held = std::exchange(keyed, false) || blend_left > 0;
  if (value != shown || changing) dial.Write(value, std::exchange(shown, value));
}

}  // namespace engine
