#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/data.h"

namespace engine {

// One number of a part that clips can key. Those up to ScaleY belong to the transform, and those from Sprite on
// have no values in between.
enum class Property { X, Y, Angle, Turn, ScaleX, ScaleY, Red, Green, Blue, Alpha, Field, Sprite, Active, Order };

// What a track does with its curve's value.
enum class Combine { Set, Add, Multiply };

struct Track {
  int channel;
  Combine combine;
  Curve curve;
  // It works on what an earlier track of its clip made of the channel, as `y` does after `at`.
  bool stacked = false;
};

struct Clip {
  struct Event {
    float time;
    int action;
  };

  float seconds() const { return length / speed; }

  std::string name;
  float length = 1, speed = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  // In order.
};

// Clips, and the tables of what they name. Names are kept as written, so that a rig that lacks one can say where.
struct ClipLibrary {
  struct Channel {
    Data part, track;
    Property property;
  };
  // A sprite track's values are positions in `sprites`.
  struct SpriteName {
    int channel;
    Data name;
  };

  // Takes the entries of every `clips` map, the included ones first.
  static ClipLibrary Read(const std::vector<Data::Entry>& definitions);
  // Null when there is none.
  const Clip* Find(std::string_view name) const;

  std::vector<Clip> clips;
  std::vector<Channel> channels;
  std::vector<SpriteName> sprites;
  std::vector<Data> actions;
};

// One value or a list of them.
inline std::vector<Data> OneOrMany(const Data& data) {
  if (!data.is_list() && !data.is_null()) return {data};
  return {data.items().begin(), data.items().end()};
}

}  // namespace engine
