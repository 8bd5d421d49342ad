/*
 * Finds drawing elements by resource path or data field, and answers from a shared source that is
 * null in an empty sprite. A missing file gives an empty sprite in Load, but a failure on the
 * field in Read.
 */
#include "engine/graphics/sprite.h"

#include <fmt/core.h>

#include "engine/graphics/drawing.h"
#include "engine/graphics/svg/excerpt.h"
#include "engine/scene/shape.h"

namespace engine {

Sprite Sprite::Load(std::string_view path) {
  const size_t hash = std::min(path.find('#'), path.size());
  std::string file = std::string(Content::kResources).append(path.substr(0, hash));
  if (!file.ends_with(".svg")) file += ".svg";
  // For "ui/icons#star" hash is 8 and the id starts at 9. Without a '#', hash is the path's
  // length, and the clamp keeps substr from throwing and gives an empty id.
  return Content::Exists(file) ? Drawing::Load(file).Find(path.substr(std::min(hash + 1, path.size()))) : Sprite();
}

Sprite Sprite::Read(const Data& data, const Reading& reading) {
  if (data.is_null()) return {};
  const std::string& text = data.text();
  const size_t hash = text.find('#');
  if (hash == text.npos) {
    if (reading.drawing().empty()) data.Fail(fmt::format("\"{}\" needs a drawing", text));
    return Drawing::Load(reading.drawing()).Require(text, data);
  }
  const std::optional<std::string> file = Content::Resolve(data.file(), text.substr(0, hash));
  if (!file) data.Fail(fmt::format("there is no drawing \"{}\"", text.substr(0, hash)));
  return Drawing::Load(*file).Require(text.substr(hash + 1), data);
}

const std::string& Sprite::name() const {
  static const std::string kNone;
  return source_ ? source_->id : kNone;
}

Rect Sprite::bounds() const { return source_ ? source_->bounds : Rect{}; }

Sprite Sprite::Sibling(std::string_view id) const { return source_ ? source_->drawing.Find(id) : Sprite(); }

Image Sprite::Rasterise(int width, int height) const {
  // An empty sprite leaves here too, before source_ is dereferenced.
  if (bounds().empty()) return {width, height};
  // The box is in the sprite's space and the excerpt in the SVG's, hence the inverse.
  return source_->Excerpt(source_->from_svg.Inverse().Bounds(bounds()), width, height).Rasterise();
}

}  // namespace engine
