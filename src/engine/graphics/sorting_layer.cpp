/*
 * Turns layer names into offsets from "Default" and back, through one shared list that gets
 * "Default" added when the file or that name is missing.
 */
#include "engine/graphics/sorting_layer.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kFile[] = "sorting-layers.yaml";
constexpr char kDefault[] = "Default";

struct Layers {
  Layers() {
    if (Content::Exists(kFile)) {
      for (const Data& name : Data::Load(kFile).items()) names.push_back(name.text());
    }
    // Also covers a missing or empty file, and lets the next line dereference its result
    // unchecked.
    if (!Position(kDefault)) names.insert(names.begin(), kDefault);
    default_position = *Position(kDefault);
  }

  std::optional<int> Position(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
  }

  std::vector<std::string> names;
  int default_position = 0;
};

Slot<Layers> layers;

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  // With Sky, Default, Front, the default stands at 1, so Sky becomes -1 and Front 1, and
  // comparing offsets keeps the list's order.
  if (const auto position = layers->Position(name)) return SortingLayer(*position - layers->default_position);
  Log::Error("{} has no layer \"{}\"", kFile, name);
  return {};
}

SortingLayer SortingLayer::Read(const Data& data, const Reading&) {
  // Asked first, because Named would only log the name and fall back.
  if (!layers->Position(data.text())) data.Fail(fmt::format("{} has no layer \"{}\"", kFile, data.text()));
  return Named(data.text());
}

void SortingLayer::ReadList() { static_cast<void>(*layers); }

const std::string& SortingLayer::name() const { return layers->names.at(layers->default_position + from_default_); }

}  // namespace engine
