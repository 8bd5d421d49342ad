#pragma once

#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/sprite_textures.h"

namespace engine {

// All that has been rasterised for one picture.
class TextureStore {
 public:
  explicit TextureStore(Picture& picture) : sprites(picture), glyphs(picture) {}

  SpriteTextures sprites;
  GlyphAtlas glyphs;
};

}  // namespace engine
