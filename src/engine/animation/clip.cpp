/*
 * Turns the entries of `clips` maps into numbered tables for playing. ClipReader works in two
 * steps: TextOf merges a definition with the clips that it is `like`, still as text, and AddClip
 * then makes curves and events of the result. Tracks, sprite keys and events refer to channels,
 * sprites and actions by their position in tables that all clips of the library share. Input that
 * breaks a rule ends in Fail on the data at fault.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <map>

#include "engine/scene/values.h"

namespace engine {
namespace {

// What the name of a track stands for.
struct TrackKind {
  std::string_view name;
  // With several channels, the others are the properties that follow this one in the enum, so
  // `color` starts at Red and goes on to Green, Blue and Alpha.
  Property first;
  int channels;
  Combine combine;
};

constexpr TrackKind kFieldTrack{{}, Property::Field, 1, Combine::Set};
constexpr TrackKind kTrackKinds[] = {
    {"x", Property::X, 1, Combine::Add},
    {"y", Property::Y, 1, Combine::Add},
    {"angle", Property::Angle, 1, Combine::Add},
    {"turn", Property::Turn, 1, Combine::Add},
    {"scale", Property::ScaleX, 2, Combine::Multiply},
    {"scaleX", Property::ScaleX, 1, Combine::Multiply},
    {"scaleY", Property::ScaleY, 1, Combine::Multiply},
    {"at", Property::X, 2, Combine::Set},
    {"color", Property::Red, 4, Combine::Set},
    {"alpha", Property::Alpha, 1, Combine::Set},
    {"sprite", Property::Sprite, 1, Combine::Set},
    {"active", Property::Active, 1, Combine::Set},
    {"order", Property::Order, 1, Combine::Add},
};

const TrackKind& KindOf(const Data& track) {
  const auto found = std::ranges::find(kTrackKinds, track.text(), &TrackKind::name);
  if (found != std::end(kTrackKinds)) return *found;
  if (track.text().find('.') == std::string::npos) track.Fail(fmt::format("unknown track \"{}\"", track.text()));
  return kFieldTrack;
}

bool IsTrackOption(const Data& key) { return key.text() == "ease" || key.text() == "lag"; }
bool IsBoolean(const Data& value) { return value.is_text() && (value.text() == "true" || value.text() == "false"); }
bool HasTimes(const Data& keys) { return keys.is_map() && !keys["wave"] && !keys["keys"]; }

float PositiveNumber(const Data& data) {
  if (data.number() <= 0) data.Fail("expected a number above 0");
  return data.number();
}

// An empty result makes Curve::At use the slopes of the keys instead of an easing function.
std::optional<Ease> ReadEase(const Data& ease) {
  if (!ease || ease.text() == "smooth") return std::nullopt;
  return ReadAs<Ease>(ease);
}

// A clip as its files give it, with what it is `like` filled in.
struct ClipText {
  struct Track {
    Data part, name, keys, ease;
  };

  Data length, loop, events;
  float speed = 1;
  std::vector<Track> tracks;
};

struct KeyText {
  float time;
  Data value, ease;
};

class ClipReader {
 public:
  explicit ClipReader(const std::vector<Data::Entry>& definitions) : definitions_(definitions) {}

  ClipLibrary Read() && {
    for (const Data::Entry& definition : definitions_) {
      if (Latest(definition.key) == &definition) AddClip(definition.key.text(), TextOf(definition));
    }
    return std::move(library_);
  }

 private:
  // Passes over those being read, so that a clip may be like the one that it replaces.
  const Data::Entry* Latest(const Data& name) const {
    // With two clips called walk, a second one that is `like: walk` finds the first, since it is
    // itself being read. Two clips that are like each other run out of candidates and fail instead
    // of recursing forever.
    for (auto each = definitions_.rbegin(); each != definitions_.rend(); ++each) {
      if (each->key.text() == name.text() && std::ranges::count(being_read_, &*each) == 0) return &*each;
    }
    name.Fail(fmt::format("there is no clip \"{}\" to start from", name.text()));
  }

  ClipText TextOf(const Data::Entry& definition) {
    const Data& keys = definition.value;
    keys.AllowOnly({"like", "length", "loop", "speed", "ease", "parts", "events"});
    being_read_.push_back(&definition);
    ClipText text = keys["like"] ? TextOf(*Latest(keys["like"])) : ClipText{};
    being_read_.pop_back();

    if (keys["length"]) text.length = keys["length"];
    if (keys["loop"]) text.loop = keys["loop"];
    if (keys["events"]) text.events = keys["events"];
    // Speeds multiply down the chain: 1.5 on top of a base with 2 gives 3.
    if (keys["speed"]) text.speed *= PositiveNumber(keys["speed"]);
    for (const auto& [part, tracks] : keys["parts"].entries()) {
      for (const auto& [name, value] : tracks.entries()) {
        // A track replaces the inherited one of the same part and name, and goes to the end of the
        // list. `scaleX` does not replace `scale`; the two then multiply.
        std::erase_if(text.tracks, [&](const ClipText::Track& old) {
          return old.part.text() == part.text() && old.name.text() == name.text();
        });
        text.tracks.push_back({part, name, value, value.is_map() && value["ease"] ? value["ease"] : keys["ease"]});
      }
    }
    return text;
  }

  // Without a given length, the last key or event sets it: keys up to 0.4 and an event at 0.6 give
  // 0.6. Spread keys and waves do not count, as they are fitted to the length afterwards. When
  // nothing lies after 0, the default of 1 stands.
  static float LengthOf(const ClipText& text) {
    if (text.length) return PositiveNumber(text.length);
    float last = 0;
    const auto take_in = [&](const Data& timed) {
      for (const auto& [time, value] : timed.entries()) last = std::max(last, IsTrackOption(time) ? 0 : time.number());
    };
    for (const ClipText::Track& track : text.tracks) {
      if (HasTimes(track.keys)) take_in(track.keys);
    }
    take_in(text.events);
    return last > 0 ? last : Clip{}.length;
  }

  static float TimeIn(const Clip& clip, const Data& time) {
    if (time.number() < 0 || time.number() > clip.length) {
      time.Fail(fmt::format("{} lies outside the {} seconds of \"{}\"", time.text(), clip.length, clip.name));
    }
    return time.number();
  }

  void AddClip(const std::string& name, const ClipText& text) {
    Clip clip{name, LengthOf(text), text.speed, text.loop && text.loop.boolean()};
    for (const ClipText::Track& track : text.tracks) AddTrack(clip, track);
    // Set comes before Add and Add before Multiply, whatever the order in the file; tracks of one
    // kind keep theirs. `stacked` looks at earlier tracks, so it has to wait for this sort.
    std::ranges::stable_sort(clip.tracks, {}, &Track::combine);
    for (auto track = clip.tracks.begin(); track != clip.tracks.end(); ++track) {
      track->stacked = std::ranges::find(clip.tracks.begin(), track, track->channel, &Track::channel) != track;
    }

    for (const auto& [time, actions] : text.events.entries()) {
      for (const Data& action : OneOrMany(actions)) {
        // The position is taken before the action is pushed. Two actions at one time become two
        // events, which the stable sort keeps in order.
        clip.events.push_back({TimeIn(clip, time), static_cast<int>(library_.actions.size())});
        library_.actions.push_back(action);
      }
    }
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    library_.clips.push_back(std::move(clip));
  }

  void AddTrack(Clip& clip, const ClipText::Track& text) {
    const TrackKind& kind = KindOf(text.name);
    const bool wave = text.keys.is_map() && text.keys["wave"];
    // A wave yields one number, so `scale` may have one, as both axes take the same factor, but
    // `at` and `color` may not.
    const bool single_number = kind.first < Property::Sprite && (kind.channels == 1 || kind.combine != Combine::Set);
    if (wave && !single_number) text.keys.Fail(fmt::format("\"{}\" cannot be a wave", text.name.text()));
    const std::vector<KeyText> keys = wave ? std::vector<KeyText>{} : KeysOf(clip, text, kind);

    for (int axis = 0; axis < kind.channels; ++axis) {
      const auto property = static_cast<Property>(static_cast<int>(kind.first) + axis);
      // If no key of a `color` gives an alpha, that channel stays untouched. Axis 0 is let through
      // because there Alpha is the `alpha` track itself.
      if (axis > 0 && property == Property::Alpha && std::ranges::none_of(keys, GivesAlpha)) continue;
      Track track{ChannelOf(text, property), kind.combine};
      track.curve = wave ? WaveOf(clip, text.keys, kind) : CurveOf(clip, keys, kind, track.channel, axis);
      if (const Data lag = text.keys.is_map() ? text.keys["lag"] : Data{}) track.curve.Lag(lag.number(), clip.length);
      clip.tracks.push_back(std::move(track));
    }
  }

  static bool GivesAlpha(const KeyText& key) {
    // The size of the literal counts its closing zero and so is 8: "#rrggbb" with 7 characters has
    // no alpha, "#rrggbbaa" with 9 has.
    return key.value.is_list() ? key.value.items().size() == 4 : key.value.text().size() > sizeof "#rrggbb";
  }

  // Unless `around` is given, a factor swings about 1 and anything else about 0: `wave: 0.1` on a
  // scale runs from 0.9 to 1.1. A length of 2 with 4 cycles gives a period of 0.5.
  static Curve WaveOf(const Clip& clip, const Data& keys, const TrackKind& kind) {
    keys.AllowOnly({"wave", "around", "cycles", "lag"});
    const float neutral = kind.combine == Combine::Multiply ? 1 : 0;
    return Curve::Wave(keys["around"] ? keys["around"].number() : neutral, keys["wave"].number(),
                       clip.length / (keys["cycles"] ? PositiveNumber(keys["cycles"]) : 1));
  }

  static std::vector<KeyText> KeysOf(const Clip& clip, const ClipText::Track& text, const TrackKind& kind) {
    std::vector<KeyText> keys = HasTimes(text.keys) ? TimedKeys(clip, text) : SpreadKeys(clip, text, kind);
    // Curve::Through reads the last key unchecked, so an empty list must not get there.
    if (keys.empty()) text.name.Fail("a track needs a value");
    return keys;
  }

  static std::vector<KeyText> TimedKeys(const Clip& clip, const ClipText::Track& text) {
    std::vector<KeyText> keys;
    for (const auto& [time, value] : text.keys.entries()) {
      if (IsTrackOption(time)) continue;
      // Equal times are refused too, because the curve divides by the time between keys.
      if (!keys.empty() && time.number() <= keys.back().time) time.Fail("the keys are not in order");
      KeyText& key = keys.emplace_back(KeyText{TimeIn(clip, time), value, text.ease});
      if (!value.is_map()) continue;
      value.AllowOnly({"to", "ease"});
      key = {key.time, value.Require("to"), value.Require("ease")};
    }
    return keys;
  }

  static std::vector<KeyText> SpreadKeys(const Clip& clip, const ClipText::Track& text, const TrackKind& kind) {
    if (text.keys.is_map()) text.keys.AllowOnly({"keys", "ease", "lag"});
    const Data list = text.keys.is_map() ? text.keys["keys"] : text.keys;
    const std::vector<Data> values = OneOrMany(list);
    if (values.empty()) return {};
    const bool takes_vectors = kind.channels > 1 && kind.combine == Combine::Set;
    // `at: [1, 2]` is one point and not two values, so the whole list becomes a single key; `at:
    // [[0, 0], [1, 2]]` gives two.
    if (takes_vectors && values[0].is_text() && !values[0].text().starts_with('#')) return {{0, list, text.ease}};

    // Where values do not run into each other, the last one needs a share of the time too.
    const bool last_has_share = clip.loop || kind.first >= Property::Sprite || values.size() == 1;
    // Four values over 3 seconds lie at 0, 1, 2 and 3, but in a loop at 0, 0.75, 1.5 and 2.25,
    // which leaves time to run back to the first. A single value counts as one share, which avoids
    // dividing by zero.
    const auto shares = static_cast<float>(values.size() - (last_has_share ? 0 : 1));
    std::vector<KeyText> keys;
    for (const Data& value : values) keys.push_back({clip.length * (keys.size() / shares), value, text.ease});
    return keys;
  }

  Curve CurveOf(const Clip& clip, const std::vector<KeyText>& texts, const TrackKind& kind, int channel, int axis) {
    std::vector<Curve::Key> keys;
    for (const KeyText& key : texts) {
      // These have nothing between two values, so an ease given for them is ignored.
      const bool stepped = kind.first >= Property::Sprite || IsBoolean(key.value);
      keys.push_back({key.time, NumberOf(key.value, kind, channel, axis), stepped ? Ease::Step : ReadEase(key.ease)});
    }
    return Curve::Through(std::move(keys), clip.length, clip.loop);
  }

  float NumberOf(const Data& value, const TrackKind& kind, int channel, int axis) {
    if (kind.first == Property::Sprite) return static_cast<float>(SpriteOf(channel, value));
    if (kind.first == Property::Active || (kind.first == Property::Field && IsBoolean(value))) return value.boolean();
    if (kind.first == Property::Red) {
      const auto color = ReadAs<Color>(value);
      return Vec4(color.r, color.g, color.b, color.a)[axis];
    }
    return kind.channels == 2 ? ReadAs<Vec2>(value)[axis] : value.number();
  }

  // Tracks share a channel when part and property agree, so `x` and `at` meet in X, within a clip
  // or across clips. Only fields need their name to tell them apart.
  int ChannelOf(const ClipText::Track& text, Property property) {
    const std::string field = property == Property::Field ? text.name.text() : "";
    const auto [place, added] = channels_.try_emplace({text.part.text(), property, field}, library_.channels.size());
    if (added) library_.channels.push_back({text.part, text.name, property});
    return place->second;
  }

  // The same name gets an entry per channel, since Dial::AddSprite may look it up next to the
  // sprite that the part shows.
  int SpriteOf(int channel, const Data& name) {
    const auto [place, added] = sprites_.try_emplace({channel, name.text()}, library_.sprites.size());
    if (added) library_.sprites.push_back({channel, name});
    return place->second;
  }

  const std::vector<Data::Entry>& definitions_;
  std::vector<const Data::Entry*> being_read_;
  std::map<std::tuple<std::string, Property, std::string>, int> channels_;
  std::map<std::pair<int, std::string>, int> sprites_;
  ClipLibrary library_;
};

}  // namespace

ClipLibrary ClipLibrary::Read(const std::vector<Data::Entry>& definitions) { return ClipReader(definitions).Read(); }

const Clip* ClipLibrary::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
