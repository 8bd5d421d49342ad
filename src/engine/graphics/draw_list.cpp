/*
 * Turns fills, sprites, masks and text into the triangles and batches of a frame, in the order of
 * the calls. Shapes become convex polygons. Sprites go through AddSprite, which cuts them along
 * the pieces of their textures and has what lies near the view rasterised early; letters go
 * through AddGlyphs. All of them end in AddPolygon, which extends the last batch or starts
 * another. The current clip is stored with each batch and also decides what is dropped beforehand.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/drawing.h"
#include "engine/graphics/texture_store.h"

namespace engine {
namespace {

// What lies within this share of the screen's size around it is rasterised ahead of the camera.
constexpr float kLookAhead = 0.25f;
// Letters come in four sizes to the doubling.
constexpr float kGlyphSteps = 4, kMinGlyphSize = 6;

// Colour channels are multiplied by opacity before rounding: (1, 0.5, 0) at half opacity gives
// 128, 64, 0 and 128.
std::array<uint8_t, 4> Premultiplied(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

// A convex polygon whose corners may differ in opacity.
class DrawList::Polygon {
 public:
  struct Corner {
    Vec2 at;
    float opacity = 1;
  };

  Polygon() = default;
  // Opacities go anticlockwise from the bottom left.
  explicit Polygon(const Rect& rect, std::array<float, 4> opacity = {1, 1, 1, 1}) {
    Add({rect.min(), opacity[0]});
    Add({{rect.max().x, rect.y}, opacity[1]});
    Add({rect.max(), opacity[2]});
    Add({{rect.x, rect.max().y}, opacity[3]});
  }

  void Add(Corner corner) { corners_.at(count_++) = corner; }
  std::span<const Corner> corners() const { return {corners_.data(), count_}; }

  Rect Bounds() const {
    Vec2 low = corners_[0].at, high = low;
    for (const Corner& corner : corners()) {
      low = glm::min(low, corner.at);
      high = glm::max(high, corner.at);
    }
    return Rect::Between(low, high);
  }

  // Cuts at the left, right, bottom and top in turn; a side of -1 keeps what lies below the line's
  // value.
  Polygon Inside(const Rect& rect) const {
    return Cut(0, rect.x, 1).Cut(0, rect.max().x, -1).Cut(1, rect.y, 1).Cut(1, rect.max().y, -1);
  }

 private:
  // What lies on one side of an upright or a level line.
  Polygon Cut(int axis, float line, float side) const {
    // Walks the edges, keeping corners on the wanted side and adding a new one wherever an edge
    // crosses the line. A polygon wholly on the other side comes back without corners, and
    // AddPolygon then drops it.
    Polygon kept;
    for (size_t i = 0; i < count_; ++i) {
      const Corner &from = corners_[i], &to = corners_[(i + 1) % count_];
      const float from_depth = (from.at[axis] - line) * side, to_depth = (to.at[axis] - line) * side;
      if (from_depth >= 0) kept.Add(from);
      // No crossing if both ends lie on one side. A product of zero means that an end is on the
      // line, and that corner is kept as it is.
      if (from_depth * to_depth >= 0) continue;
      // Depths of 3 and -1 give 0.75: the crossing is three quarters of the way along.
      const float t = from_depth / (from_depth - to_depth);
      Corner crossing{Lerp(from.at, to.at, t), Lerp(from.opacity, to.opacity, t)};
      // Set exactly, so that rounding leaves no gap between pieces cut along the same line.
      crossing.at[axis] = line;
      kept.Add(crossing);
    }
    return kept;
  }

  // Eight corners at most from DrawImagePart, and each of the four cuts adds at most one to a
  // convex polygon.
  std::array<Corner, 12> corners_;
  size_t count_ = 0;
};

DrawList::DrawList(Frame& frame, TextureStore& textures)
    : frame_(frame), textures_(textures), clip_(Rect::Between({}, frame.size)) {
  frame.vertices.clear();
  frame.batches.clear();
}

void DrawList::Fill(const Affine& to_screen, const Rect& rect, Color color) {
  // A fill that touches the clip is added whole; the batch's clip bounds it.
  if (color.a > 0 && to_screen.Bounds(rect).Overlaps(clip_)) AddPolygon(to_screen, Polygon(rect), color);
}

void DrawList::DrawSprite(const Affine& to_screen, const Sprite& sprite, Color color) {
  DrawSprite(to_screen, sprite, color, to_screen.stretch());
}

void DrawList::DrawSprite(const Affine& to_screen, const Sprite& sprite, Color color, Vec2 stretch) {
  if (sprite) AddSprite(to_screen, sprite, Polygon(sprite.source().reach), color, stretch);
}

void DrawList::DrawImage(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color) {
  if (!sprite) return Fill(to_screen, rect, color);
  // The sprite's bounds are fitted to `rect`, but its reach is what is drawn, so any part beyond
  // the bounds lands outside `rect`.
  DrawSprite(to_screen * Affine::Fit(sprite.bounds(), rect), sprite, color);
}

void DrawList::DrawImagePart(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color,
                             std::span<const Vec2> polygon) {
  const Rect box = sprite ? sprite.bounds() : rect;
  Polygon part;
  // Corners are shares of the box. For an empty sprite the box is `rect` itself, so no fitting is
  // needed.
  for (const Vec2& corner : polygon) part.Add({box.min() + corner * box.size()});
  if (!sprite) return AddPolygon(to_screen, part, color);
  const Affine placed = to_screen * Affine::Fit(box, rect);
  AddSprite(placed, sprite, part, color, placed.stretch());
}

// Splits sprite and target along two inner lines each way, and fits each of the nine cells to its
// counterpart. Corners keep their proportions, while edges and middle stretch.
void DrawList::DrawSliced(const Affine& to_screen, const Rect& rect, const Sprite& sprite, Color color,
                          SliceBorder border, float border_scale) {
  if (!sprite) return Fill(to_screen, rect, color);
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // Units of `rect` available for each pixel of border: 60 units for borders of 20 and 20 give
  // 1.5, so a border_scale of 2 is cut to 1.5 and the borders just meet. The lower limit avoids
  // dividing by zero without borders.
  const Vec2 room = rect.size() / glm::max(low + high, 0.001f);
  const float scale = std::min({border_scale, room.x, room.y});
  const Rect box = sprite.bounds();
  const Vec2 from[] = {box.min(), box.min() + low / kSvgPixelsPerUnit, box.max() - high / kSvgPixelsPerUnit, box.max()};
  const Vec2 to[] = {rect.min(), rect.min() + low * scale, rect.max() - high * scale, rect.max()};
  // All nine come from one size of the sprite: the one that suits the corners.
  const Vec2 stretch = to_screen.stretch() * scale * kSvgPixelsPerUnit;
  const Rect& reach = sprite.source().reach;
  // Where both borders of a corner have a width, the outer lines move out to the sprite's reach.
  // Only the drawn area grows: the fitting still goes by the box.
  const Vec2 cut[] = {low.x > 0 && low.y > 0 ? reach.min() : from[0], from[1], from[2],
                      high.x > 0 && high.y > 0 ? reach.max() : from[3]};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
      };
      // A border of 0 leaves a cell without width or height. Fitting it divides zero by zero, and
      // AddSprite drops the result as flat.
      AddSprite(to_screen * Affine::Fit(cell(from), cell(to)), sprite, Polygon(cell(cut)), color, stretch);
    }
  }
}

void DrawList::DrawMasked(const Affine& to_screen, const Sprite& sprite, Color color, const Image& mask) {
  if (!sprite || mask.empty()) return DrawSprite(to_screen, sprite, color);
  // A mesh with a corner at the centre of each pixel of the mask: blending between them makes the soft edge.
  const Rect box = sprite.bounds();
  const Vec2 pixels(mask.width, mask.height);
  // Centre of a mask pixel in the sprite's space. In a mask 4 wide, pixel 0 lies at 1/8 of the box
  // and pixel -1 at -1/8.
  const auto place = [&](int x, int y) { return box.min() + box.size() * (Vec2(x, y) + 0.5f) / pixels; };
  // Pixels beyond the edge repeat the nearest one. Rows are flipped, as the mask counts them from
  // the top and y grows upwards here.
  const auto opacity = [&](int x, int y) {
    return 1 -
           mask.alpha(std::clamp(x, 0, mask.width - 1), mask.height - 1 - std::clamp(y, 0, mask.height - 1)) / 255.f;
  };
  // Starting at -1 covers the half pixel between the box's edge and the first centres.
  for (int y = -1; y < mask.height; ++y) {
    for (int x = -1, end; x < mask.width; x = end) {
      // Cells that are alike become one.
      const auto alike = [&](int other) {
        return opacity(other, y) == opacity(x, y) && opacity(other, y + 1) == opacity(x, y + 1);
      };
      // A cell grows while the next columns match its left side in both rows. In a mask 100 wide
      // whose rows are each uniform, one cell runs from -1 to 100.
      end = x + 1;
      while (end < mask.width && alike(end) && alike(end + 1)) ++end;
      const std::array corners{opacity(x, y), opacity(end, y), opacity(end, y + 1), opacity(x, y + 1)};
      if (std::ranges::max(corners) == 0) continue;
      AddSprite(to_screen, sprite, Polygon(Rect::Between(place(x, y), place(end, y + 1)), corners), color,
                to_screen.stretch());
    }
  }
}

void DrawList::DrawText(const Affine& to_screen, const TextLayout& text, const TextPaint& paint) {
  if (to_screen.flat() || paint.color.a <= 0 || text.font_size() <= 0) return;
  const float wanted =
      std::max(text.font_size() * std::max(to_screen.stretch().x, to_screen.stretch().y), kMinGlyphSize);
  // Rounds up to the next quarter of a doubling: 50 pixels become 2^5.75, about 54. Letters are
  // thus mostly shrunk, not enlarged, and text that changes size slowly needs few sizes in the
  // atlas.
  const float stepped = std::exp2(std::ceil(std::log2(wanted) * kGlyphSteps) / kGlyphSteps);
  const int size = static_cast<int>(std::min<float>(std::round(stepped), GlyphAtlas::kMaxSize));
  // The outline goes first, to lie beneath the letters. Its width is converted to atlas pixels: 2
  // on a font size of 40, drawn at 54, is 2.7 and becomes 3.
  if (paint.outline > 0) {
    const float width = std::round(paint.outline / text.font_size() * size);
    AddGlyphs(to_screen, text, paint, size, static_cast<int>(std::clamp<float>(width, 1, GlyphAtlas::kMaxOutline)));
  }
  AddGlyphs(to_screen, text, paint, size, 0);
}

// A clip can only narrow the one around it. Nesting deeper than kMaxClips throws, as does a pop
// without a push.
void DrawList::PushClip(const Rect& screen_rect) {
  outer_clips_.at(clip_depth_++) = clip_;
  clip_ = clip_.Intersection(screen_rect);
}

void DrawList::PopClip() { clip_ = outer_clips_.at(--clip_depth_); }

void DrawList::Prepare(const Affine& to_screen, const Sprite& sprite) {
  if (!sprite || to_screen.flat()) return;
  const Rect& reach = sprite.source().reach;
  const Rect placed = to_screen.Bounds(reach);
  // A sprite that covers up to half the screen's area is prepared whole; of a larger one, only
  // what is in or near the view.
  const bool small = placed.width * placed.height <= size().x * size().y / 2;
  textures_.sprites.Prepare(sprite, to_screen.stretch(), small ? reach : InView(to_screen, kLookAhead));
}

// The margin is a share of the screen, not of the clip: 0.25 of 1920 pixels adds 480 on each side.
// The transform must not be flat, as it is inverted here; the callers rule that out first. Under a
// turn the result is an upright box, larger than the true view.
Rect DrawList::InView(const Affine& to_screen, float margin) const {
  return to_screen.Inverse().Bounds(Rect::Around(clip_.center(), clip_.size() + 2 * margin * size()));
}

void DrawList::AddSprite(const Affine& to_screen, const Sprite& sprite, const Polygon& polygon, Color color,
                         Vec2 stretch) {
  if (to_screen.flat() || clip_.empty()) return;
  const Rect bounds = polygon.Bounds();
  const Rect near = bounds.Intersection(InView(to_screen, kLookAhead));
  if (near.empty()) return;
  // At zero opacity nothing is shown, yet the near part is still prepared below, ready for a
  // sprite that fades in.
  const Rect shown = color.a > 0 ? bounds.Intersection(InView(to_screen)) : Rect{};
  if (!shown.empty()) {
    // A sprite may be spread over several textures, so the polygon is cut to the area of each
    // piece.
    for (const SpriteTextures::Piece& piece : textures_.sprites.Pieces(sprite, stretch, shown)) {
      AddPolygon(to_screen, polygon.Inside(piece.area), color, piece.texture, piece.to_uv, piece.opaque);
    }
  }
  // Skipped when the visible part is all there is nearby, since Pieces has just been asked for it.
  if (near != shown) textures_.sprites.Prepare(sprite, stretch, near);
}

void DrawList::AddPolygon(const Affine& to_screen, const Polygon& polygon, Color color, TextureId texture,
                          const Affine& to_uv, bool opaque) {
  const auto corners = polygon.corners();
  if (corners.size() < 3) return;
  // Software OpenGL fills much faster when it need not blend.
  const bool blended =
      !opaque || color.a < 1 || std::ranges::any_of(corners, [](auto& each) { return each.opacity < 1; });
  const Frame::Batch* last = frame_.batches.empty() ? nullptr : &frame_.batches.back();
  // Only the last batch can be extended: joining an earlier one would put this polygon beneath
  // what was added since.
  if (!last || last->texture != texture || last->blended != blended || last->clip != clip_) {
    frame_.batches.push_back({texture, blended, clip_, static_cast<int>(frame_.vertices.size()), 0});
  }
  // A fan around the first corner, which holds because the polygon is convex: 5 corners give 3
  // triangles and 9 vertices.
  for (size_t i = 2; i < corners.size(); ++i) {
    for (const auto& [at, opacity] : {corners[0], corners[i - 1], corners[i]}) {
      frame_.vertices.push_back(
          {to_screen(at), glm::clamp(to_uv(at), 0.f, 1.f), Premultiplied(color.WithAlpha(color.a * opacity))});
    }
    frame_.batches.back().count += 3;
  }
}

void DrawList::AddGlyphs(const Affine& to_screen, const TextLayout& text, const TextPaint& paint, int size,
                         int outline) {
  const Rect in_view = InView(to_screen);
  // Glyph areas are in atlas pixels at `size`; this brings them back to the text's units.
  const Affine scale = Affine::Scale(Vec2(text.font_size() / size));
  for (const TextLayout::Glyph& glyph : text.glyphs()) {
    // Spaces and control codes have no shape. The box of three font sizes is a rough, generous
    // test, made before Find so that letters far out of view are not looked up.
    if (glyph.code <= ' ' || !Rect::Around(glyph.at, Vec2(3 * text.font_size())).Overlaps(in_view)) continue;
    const GlyphAtlas::Glyph& drawn = textures_.glyphs.Find(glyph.code, glyph.bold, size, outline);
    if (drawn.texture == TextureId::None) continue;
    // An outline's colour wins over a tint, and a tint over the paint. The paint's opacity is set
    // to 1 here because the next step multiplies it in for all three.
    const Color own = outline > 0 ? paint.outline_color : glyph.tinted ? glyph.tint : paint.color.WithAlpha(1);
    AddPolygon(to_screen * Affine::Move(glyph.at) * scale, Polygon(drawn.area), own.WithAlpha(own.a * paint.color.a),
               drawn.texture, drawn.to_uv, false);
  }
}

}  // namespace engine
