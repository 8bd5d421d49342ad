#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/affine.h"
#include "engine/graphics/sprite.h"

namespace engine {

namespace svg {
class Document;
class Excerpt;
struct Node;
}  // namespace svg

// One element of a drawing, as its sprites share it.
struct Sprite::Source {
  // A region of the sprite, in the drawing's pixels, ready to be rasterised at that size.
  svg::Excerpt Excerpt(const Rect& region, int width, int height) const;

  const Drawing& drawing;
  const svg::Node& element;
  std::string id;
  Vec2 pivot;          // Where it is drawn in the world.
  Affine from_svg;     // From the drawing's pixels to the sprite's own space.
  Rect bounds, reach;  // In its own space. It paints nothing outside its reach.
};

// An SVG file of the content: a source of sprites, and a layout. Places are in world units, y up.
class Drawing : public std::enable_shared_from_this<Drawing> {
 public:
  // Read once. Throws a ContentError when the file is missing or broken.
  static const Drawing& Load(const std::string& path);

  Drawing(std::string path, std::string text);
  ~Drawing();

  const std::string& path() const { return path_; }
  // Empty when no element with a shape has that id. No id means the whole drawing.
  Sprite Find(std::string_view id) const;
  // Likewise, but fails at `place` when there is none.
  Sprite Require(std::string_view id, const Data& place) const;
  // The box around an element, painted or not.
  std::optional<Rect> Box(std::string_view id) const;
  // Its marker "<id>-pivot", or else the centre of its box. For a marker, that is its place.
  std::optional<Vec2> Pivot(std::string_view id) const;

 private:
  friend struct Sprite::Source;

  const Sprite::Source* Source(std::string_view id) const;

  std::string path_;
  std::unique_ptr<svg::Document> document_;
  mutable std::map<std::string, Sprite::Source, std::less<>> sources_;
};

}  // namespace engine
