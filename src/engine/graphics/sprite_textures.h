#pragma once

#include <list>
#include <map>
#include <span>
#include <unordered_map>

#include "engine/graphics/affine.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/raster_queue.h"
#include "engine/graphics/sprite.h"

namespace engine {

// Sprites as textures. A sprite is rasterised at the size at which it is first drawn, and from there in steps of the
// root of two. Each size is cut into tiles, and only tiles near the view are made, so a drawing may be of any size.
// The quality level in use when a sprite is first met sets how fine it is made; a redraw of the level remakes them all.
class SpriteTextures {
 public:
  // A texture and the area of the sprite's own space that it shows.
  struct Piece {
    TextureId texture = TextureId::None;
    Rect area;
    Affine to_uv;
    bool opaque = false;
  };

  explicit SpriteTextures(Picture& picture) : picture_(picture) {}

  // A live frame would rather show a sprite at another size than wait for it, and has work done ahead.
  void BeginFrame(Vec2 size, bool live);
  // While set, a live frame only orders what it lacks and waits for none of it: a pass like that before the real one
  // has all that a scene's first frame shows rasterised side by side.
  void set_ordering_only(bool ordering_only) { ordering_only_ = ordering_only; }
  // What shows `area` of the sprite at `stretch` pixels to the unit. Good until the next call.
  std::span<const Piece> Pieces(const Sprite& sprite, Vec2 stretch, const Rect& area);
  // Has that area rasterised in the background, as far as memory allows.
  void Prepare(const Sprite& sprite, Vec2 stretch, const Rect& area);
  void Clear();

 private:
  using Cell = std::pair<int, int>;

  struct Tile {
    Vec2 corner;
    std::shared_ptr<RasterJob> job;  // Until it has become a piece.
    Piece piece;
    size_t bytes = 0;
    int64_t last_used = 0;
  };

  // A sprite at one size.
  struct Sheet {
    Vec2 stretch;
    Affine from_sprite;  // To the sheet's pixels, from its top left.
    Vec2 size;
    std::map<Cell, Tile> tiles;
  };

  struct Entry {
    Sprite sprite;
    float fineness = 1;  // The quality level's share of the pixels asked for.
    std::list<Sheet> sheets;
  };

  Entry& EntryFor(const Sprite& sprite);
  static Sheet& SheetFor(Entry& entry, Vec2 stretch);
  static Sheet* StandIn(Entry& entry, const Sheet& wanted, const Rect& area);
  static bool Ready(const Sheet& sheet, const Rect& area);
  void Order(const Sprite& sprite, Sheet& sheet, const Rect& area, bool urgent);
  Tile& Begin(const Sprite& sprite, Sheet& sheet, Cell cell);
  void Upload(const Sprite& sprite, const Sheet& sheet, Cell cell, Tile& tile);
  void Release(Tile& tile);
  void DropOldest();

  Picture& picture_;
  std::unordered_map<const Sprite::Source*, Entry> entries_;
  std::vector<Piece> pieces_;
  RasterQueue queue_;
  size_t bytes_ = 0, budget_ = 0;
  int64_t frame_ = 0;
  int redraws_ = 0;
  bool live_ = false;
  bool ordering_only_ = false;
};

}  // namespace engine
