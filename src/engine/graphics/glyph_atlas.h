#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/graphics/affine.h"
#include "engine/graphics/picture.h"

namespace engine {

// Letters as textures, packed in rows onto a few pages, so that a text is one batch.
class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 320, kMaxOutline = 48;

  struct Glyph {
    TextureId texture = TextureId::None;
    Rect area;  // In pixels from the pen, y up.
    Affine to_uv;
  };

  explicit GlyphAtlas(Picture& picture) : picture_(picture) {}

  void BeginFrame();
  const Glyph& Find(char32_t code, bool bold, int size, int outline);
  void Clear();

 private:
  Glyph Add(char32_t code, bool bold, int size, int outline);

  Picture& picture_;
  std::map<std::tuple<char32_t, bool, int, int>, Glyph> glyphs_;
  std::vector<TextureId> pages_;
  int x_ = 0, y_ = 0, row_height_ = 0;
  size_t pages_after_clear_ = 0;
  bool just_cleared_ = true;
};

}  // namespace engine
