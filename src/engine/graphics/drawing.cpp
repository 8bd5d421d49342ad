/*
 * Turns the elements of an SVG document into sprite sources, made on first request and then kept.
 * Load keeps one drawing per path; Find, Require, Box and Pivot all go through Source, which
 * measures an element, picks its pivot and builds the transform into the sprite's own space.
 * Sources stay in a map that is never emptied, so pointers to them hold as long as the drawing
 * lives.
 */
#include "engine/graphics/drawing.h"

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/core/slot.h"
#include "engine/graphics/svg/excerpt.h"
#include "engine/graphics/svg/measure.h"

namespace engine {
namespace {

Slot<std::map<std::string, std::shared_ptr<Drawing>>> drawings;

Vec2 ToWorld(Vec2 svg) { return Vec2(svg.x, -svg.y) / kSvgPixelsPerUnit; }

}  // namespace

svg::Excerpt Sprite::Source::Excerpt(const Rect& region, int width, int height) const {
  return {*drawing.document_, element, region, width, height};
}

const Drawing& Drawing::Load(const std::string& path) {
  // The entry is made before the file is read. If reading or parsing throws, it stays null, and
  // the next Load of that path tries again.
  std::shared_ptr<Drawing>& drawing = (*drawings)[path];
  if (!drawing) {
    std::optional<std::string> text = Content::Read(path);
    if (!text) throw ContentError(path, 0, "there is no such drawing");
    drawing = std::make_shared<Drawing>(path, std::move(*text));
  }
  return *drawing;
}

Drawing::Drawing(std::string path, std::string text)
    : path_(std::move(path)), document_(std::make_unique<svg::Document>(std::move(text), path_)) {}

Drawing::~Drawing() = default;

Sprite Drawing::Find(std::string_view id) const {
  const Sprite::Source* source = Source(id);
  // shared_from_this needs a drawing owned by a shared_ptr, as Load makes it; otherwise it throws.
  return source ? Sprite({shared_from_this(), source}) : Sprite();
}

Sprite Drawing::Require(std::string_view id, const Data& place) const {
  if (Sprite sprite = Find(id)) return sprite;
  place.Fail(fmt::format("{} has no {} \"{}\"", path_, document_->Find(id) ? "shape in" : "element", id));
}

std::optional<Rect> Drawing::Box(std::string_view id) const {
  const Sprite::Source* source = Source(id);
  return source ? std::optional(Affine::Move(source->pivot).Bounds(source->bounds)) : std::nullopt;
}

std::optional<Vec2> Drawing::Pivot(std::string_view id) const {
  const Sprite::Source* source = Source(id);
  return source ? std::optional(source->pivot) : std::nullopt;
}

const Sprite::Source* Drawing::Source(std::string_view id) const {
  if (const auto known = sources_.find(id); known != sources_.end()) return &known->second;
  const svg::Node* element = id.empty() ? &document_->root() : document_->Find(id);
  const std::optional<svg::Extent> extent = element ? svg::Measure(*document_, *element) : std::nullopt;
  if (!extent) return nullptr;

  const std::string name(id);
  // This calls Source again for the marker, which in turn looks for "<id>-pivot-pivot", and so on
  // until an id is not found. A marker without one of its own gets the centre of its box.
  const Vec2 pivot = Pivot(name + "-pivot").value_or(ToWorld(extent->box.center()));
  const Affine from_svg = Affine::Move(-pivot) * Affine::Scale(ToWorld({1, 1}));
  const Sprite::Source source{
      *this, *element, name, pivot, from_svg, from_svg.Bounds(extent->box), from_svg.Bounds(extent->reach)};
  return &sources_.emplace(name, source).first->second;
}

}  // namespace engine
