#include "engine/graphics/quality.h"

#include <algorithm>
#include <numbers>

#include "engine/core/slot.h"

namespace engine {
namespace {

struct State {
  // Each a step of the root of two, the steps in which sprites are rasterised anyway.
  std::vector<Quality::Level> levels{{"Low", 0.5f}, {"Medium", std::numbers::sqrt2_v<float> / 2}, {"High", 1}};
  int level = 2;
  int redraws = 0;
};

Slot<State> state;

}  // namespace

const std::vector<Quality::Level>& Quality::levels() { return state->levels; }

void Quality::set_levels(std::vector<Level> levels) {
  if (levels.empty()) levels.push_back({});
  state->levels = std::move(levels);
  state->level = count() - 1;
  ++state->redraws;
}

std::string Quality::name(int level) { return level >= 0 && level < count() ? levels()[level].name : ""; }

int Quality::level() { return state->level; }

void Quality::SetLevel(int level, bool redraw) {
  state->level = std::clamp(level, 0, count() - 1);
  if (redraw) ++state->redraws;
}

int Quality::redraws() { return state->redraws; }

}  // namespace engine
