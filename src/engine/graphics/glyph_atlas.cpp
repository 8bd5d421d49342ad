/*
 * Rasterises each letter on its first use, packs it into rows on texture pages and remembers where
 * it went. Clearing drops pages and glyphs together, so a reference from Find holds only until
 * then; BeginFrame therefore does it before the frame looks anything up.
 */
#include "engine/graphics/glyph_atlas.h"

#include <utility>

#include "engine/graphics/font.h"

namespace engine {
namespace {

constexpr int kPage = 512;
// Pages that may gather, beyond those that one frame needed, before the atlas starts afresh.
constexpr size_t kSparePages = 8;

}  // namespace

void GlyphAtlas::BeginFrame() {
  // If the frame after a clear here filled 3 pages, the next clear comes once there are more than
  // 11.
  if (std::exchange(just_cleared_, false)) pages_after_clear_ = pages_.size();
  if (pages_.size() > pages_after_clear_ + kSparePages) Clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, bool bold, int size, int outline) {
  const auto [glyph, added] = glyphs_.try_emplace({code, bold, size, outline});
  // Empty results are kept as well, so a blank or oversized letter is not rasterised again.
  if (added) glyph->second = Add(code, bold, size, outline);
  return glyph->second;
}

void GlyphAtlas::Clear() {
  for (const TextureId page : pages_) picture_.RemoveTexture(page);
  pages_.clear();
  glyphs_.clear();
  just_cleared_ = true;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code, bool bold, int size, int outline) {
  const auto [image, corner] = Font::Rasterise(code, bold, size, outline);
  if (image.empty() || image.width > kPage || image.height > kPage) return {};
  if (x_ + image.width > kPage) {
    x_ = 0;
    y_ += std::exchange(row_height_, 0);
  }
  if (pages_.empty() || y_ + image.height > kPage) {
    pages_.push_back(picture_.AddTexture(Image(kPage, kPage)));
    x_ = y_ = row_height_ = 0;
  }
  picture_.UpdateTexture(pages_.back(), x_, y_, image);
  // Takes the glyph's corner to (x_, y_) and turns y down, as the page's rows run.
  const Affine to_page = Affine::Move(Vec2(x_, y_)) * Affine::Scale({1, -1}) * Affine::Move(-corner);
  x_ += image.width;
  row_height_ = std::max(row_height_, image.height);
  return {pages_.back(), Rect::Between(corner, corner + Vec2(image.width, -image.height)),
          Affine::Scale(Vec2(1.f / kPage)) * to_page};
}

}  // namespace engine
