#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/image.h"

namespace engine {

class Data;
class Drawing;
class Reading;

inline constexpr float kSvgPixelsPerUnit = 100;

// An element of a drawing, as a picture. Its own space has world units, y up, and the pivot at the origin.
// Cheap to copy; an empty one draws nothing.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::nullptr_t) {}

  // A resource: "folder/file#id", or "folder/file" for the whole of that drawing. Empty when there is none.
  static Sprite Load(std::string_view path);
  // A field: "id" in the drawing in force, or "file.svg#id".
  static Sprite Read(const Data& data, const Reading& reading);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The element's id.
  const std::string& name() const;
  // The box around it in its own space, and that box's size in the drawing's pixels.
  Rect bounds() const;
  Vec2 pixel_size() const { return bounds().size() * kSvgPixelsPerUnit; }
  // Another element of the same drawing; empty when there is none.
  Sprite Sibling(std::string_view id) const;

  // Its box, stretched over an image of that size.
  Image Rasterise(int width, int height) const;

  struct Source;
  const Source& source() const { return *source_; }

 private:
  friend class Drawing;
  explicit Sprite(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

  std::shared_ptr<const Source> source_;
};

}  // namespace engine
