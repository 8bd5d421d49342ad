/*
 * Opens the two weights of the typeface with SDL_ttf, measures letters, and renders each to a
 * tightly cropped white image placed relative to the pen. A single TTF_Font per weight serves
 * every size and outline, so both measuring and rendering first set its state through Face::At.
 */
#include "engine/graphics/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/core/slot.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;

// One weight of the typeface.
class Face {
 public:
  explicit Face(const char* file) {
    if (TTF_Init() == 0) font_ = TTF_OpenFont((std::string(FONT_FOLDER "/") + file).c_str(), kMeasuringSize);
    if (!font_) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  // The returned font is shared and keeps these settings only until the next call, so finish with
  // it before asking for another size.
  TTF_Font* At(int size, int outline) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
    return font_;
  }

  float Advance(char32_t code) {
    const auto [known, added] = advances_.try_emplace(code);
    // Measured once per letter at the large size, without an outline, then scaled: an advance of
    // 560 gives 0.56.
    if (added) TTF_GlyphMetrics32(At(kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr, &known->second);
    return static_cast<float>(known->second) / kMeasuringSize;
  }

 private:
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
  std::unordered_map<char32_t, int> advances_;
};

struct RegularFace : Face {
  RegularFace() : Face("Andika-Regular.ttf") {}
};
struct BoldFace : Face {
  BoldFace() : Face("Andika-Bold.ttf") {}
};

Slot<RegularFace> regular_face;
Slot<BoldFace> bold_face;

Face& FaceFor(bool bold) { return bold ? static_cast<Face&>(*bold_face) : *regular_face; }

}  // namespace

float Font::Advance(char32_t code, bool bold) { return FaceFor(bold).Advance(code); }

Font::Bitmap Font::Rasterise(char32_t code, bool bold, int size, int outline) {
  TTF_Font* font = FaceFor(bold).At(size, outline);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255});
  if (!surface) return {};
  // One clear pixel on each side leaves room for the crop below to grow beyond the ink without
  // leaving the image.
  Image line(surface->w + 2, surface->h + 2);
  for (int y = 0; y < surface->h; ++y) {
    const uint32_t* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    // Copies the coverage into all four channels, which is white with premultiplied alpha: 0x80
    // becomes 0x80808080.
    for (int x = 0; x < surface->w; ++x) line.at(x + 1, y + 1) = (row[x] >> 24) * 0x01010101;
  }
  SDL_FreeSurface(surface);

  const Rect ink = line.InkBounds();
  if (ink.empty()) return {};
  // The surface is a whole line high, and starts left of the pen for a letter that hangs over.
  // An outline moves the pen by its width, and the reported ascent by twice that.
  int overhang = 0;
  TTF_GlyphMetrics32(font, code, &overhang, nullptr, nullptr, nullptr, nullptr);
  // With an outline of 2, an overhang of -3 and a reported ascent of 50, the pen is at x = 1 + 2 +
  // 3 = 6 and y = 1 + 50 - 2 = 49.
  const Vec2 pen(1 + outline + std::max(0, -overhang), 1 + TTF_FontAscent(font) - outline);
  const Rect part = Rect::Around(ink.center(), ink.size() + 2.f);
  return {line.Cropped(part), {part.x - pen.x, pen.y - part.y}};
}

}  // namespace engine
