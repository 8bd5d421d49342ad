#include "engine/graphics/sprite_textures.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/quality.h"

namespace engine {
namespace {

constexpr float kTile = 384;
// Pixels to the unit.
constexpr float kMinStretch = 4, kMaxStretch = 6400;
// In steps. A sheet is enlarged by up to 7 % before a finer one is made, so breathing and bobbing need only one.
constexpr float kTolerance = 0.2f;
// Up to this ratio both axes share one sharpness, so squashing needs no sheets of its own.
constexpr float kMaxSquash = 2;
// Small sprites turn and stand between the screen's pixels, which softens them, so they are made one step finer.
constexpr float kSmallSprite = 256;
constexpr float kMaxStandInBlur = 3;
// What is rasterised ahead stays within this, and so does what is kept once it has gone from view. The software
// driver holds a copy of each texture, and a scene's first frame prepares up to the budget on top of what it shows.
constexpr size_t kMinBudget = 16 << 20;
constexpr float kBudgetInScreens = 4;

size_t Bytes(Vec2 size) { return static_cast<size_t>(size.x * size.y) * sizeof(uint32_t); }

// Calls `visit` for each tile that an area of the sprite touches.
void ForEachCell(const auto& sheet, const Rect& area, auto visit) {
  const Rect pixels = sheet.from_sprite.Bounds(area).Intersection(Rect::Between({}, sheet.size));
  if (pixels.empty()) return;
  for (int row = static_cast<int>(pixels.y / kTile); row * kTile < pixels.max().y; ++row) {
    for (int column = static_cast<int>(pixels.x / kTile); column * kTile < pixels.max().x; ++column) {
      visit(std::pair(column, row));
    }
  }
}

}  // namespace

void SpriteTextures::BeginFrame(Vec2 size, bool live) {
  ++frame_;
  live_ = live;
  budget_ = std::max(kMinBudget, Bytes(size) * static_cast<size_t>(kBudgetInScreens));
  if (const int redraws = Quality::redraws(); redraws != redraws_) {
    // The sheets at the old level stand in while the new ones are made, and then go as any unused sheet goes.
    redraws_ = redraws;
    for (auto& [source, entry] : entries_) entry.fineness = Quality::raster_scale();
  }
  if (bytes_ > budget_) DropOldest();
}

std::span<const SpriteTextures::Piece> SpriteTextures::Pieces(const Sprite& sprite, Vec2 stretch, const Rect& area) {
  Entry& entry = EntryFor(sprite);
  Sheet* sheet = &SheetFor(entry, stretch);
  if (live_ && !Ready(*sheet, area)) {
    Order(sprite, *sheet, area, true);
    if (Sheet* stand_in = StandIn(entry, *sheet, area)) {
      sheet = stand_in;
    } else if (ordering_only_) {
      return {};
    }
  }
  pieces_.clear();
  ForEachCell(*sheet, area, [&](Cell cell) {
    const auto known = sheet->tiles.find(cell);
    Tile& tile = known == sheet->tiles.end() ? Begin(sprite, *sheet, cell) : known->second;
    tile.last_used = frame_;
    if (tile.job) Upload(sprite, *sheet, cell, tile);
    if (tile.piece.texture != TextureId::None) pieces_.push_back(tile.piece);
  });
  return pieces_;
}

void SpriteTextures::Prepare(const Sprite& sprite, Vec2 stretch, const Rect& area) {
  if (live_) Order(sprite, SheetFor(EntryFor(sprite), stretch), area, false);
}

void SpriteTextures::Clear() {
  for (auto& [source, entry] : entries_) {
    for (Sheet& sheet : entry.sheets) {
      for (auto& [cell, tile] : sheet.tiles) Release(tile);
    }
  }
  entries_.clear();
}

SpriteTextures::Entry& SpriteTextures::EntryFor(const Sprite& sprite) {
  Entry& entry = entries_[&sprite.source()];
  if (!entry.sprite) {
    entry.sprite = sprite;
    entry.fineness = Quality::raster_scale();
  }
  return entry;
}

SpriteTextures::Sheet& SpriteTextures::SheetFor(Entry& entry, Vec2 stretch) {
  const Vec2 size = entry.sprite.source().reach.size() * stretch;
  if (size.x * size.y < kSmallSprite * kSmallSprite) stretch *= std::numbers::sqrt2_v<float>;
  stretch *= entry.fineness;
  const float larger = std::max(stretch.x, stretch.y);
  for (const int axis : {0, 1}) {
    float& along = stretch[axis];
    along = std::clamp(along * kMaxSquash >= larger ? larger : along, kMinStretch, kMaxStretch);
    if (entry.sheets.empty()) continue;
    const float first = entry.sheets.front().stretch.x;
    const float steps = std::ceil(2 * std::log2(along / first) - kTolerance);
    along = first * std::exp2(steps / 2);
  }
  if (entry.sheets.empty()) {
    // The other axis joins the steps of the first.
    stretch.y = stretch.x * std::exp2(std::ceil(2 * std::log2(stretch.y / stretch.x) - kTolerance) / 2);
  }
  for (Sheet& sheet : entry.sheets) {
    if (sheet.stretch == stretch) return sheet;
  }

  // The grid of pixels starts at the drawing's origin, so a backdrop that stands still meets the screen's exactly.
  const Sprite::Source& source = entry.sprite.source();
  const Affine to_grid = Affine::Scale({stretch.x, -stretch.y}) * Affine::Move(source.pivot);
  const Rect reach = to_grid.Bounds(source.reach);
  const Vec2 corner = glm::floor(reach.min()) - 1.f;
  return entry.sheets.emplace_back(
      Sheet{stretch, Affine::Move(-corner) * to_grid, glm::ceil(reach.max()) + 1.f - corner});
}

SpriteTextures::Sheet* SpriteTextures::StandIn(Entry& entry, const Sheet& wanted, const Rect& area) {
  Sheet* nearest = nullptr;
  const auto distance = [&](const Sheet* sheet) { return Distance(sheet->stretch, wanted.stretch); };
  for (Sheet& sheet : entry.sheets) {
    if (sheet.stretch.y * kMaxStandInBlur < wanted.stretch.y || !Ready(sheet, area)) continue;
    if (!nearest || distance(&sheet) < distance(nearest)) nearest = &sheet;
  }
  return nearest;
}

bool SpriteTextures::Ready(const Sheet& sheet, const Rect& area) {
  bool ready = true;
  ForEachCell(sheet, area, [&](Cell cell) {
    const auto tile = sheet.tiles.find(cell);
    ready = ready && tile != sheet.tiles.end() && (!tile->second.job || tile->second.job->done());
  });
  return ready;
}

void SpriteTextures::Order(const Sprite& sprite, Sheet& sheet, const Rect& area, bool urgent) {
  ForEachCell(sheet, area, [&](Cell cell) {
    if (const auto known = sheet.tiles.find(cell); known != sheet.tiles.end()) {
      known->second.last_used = frame_;
    } else if (urgent || bytes_ < budget_) {
      queue_.Add(Begin(sprite, sheet, cell).job, urgent);
    }
  });
}

SpriteTextures::Tile& SpriteTextures::Begin(const Sprite& sprite, Sheet& sheet, Cell cell) {
  // One pixel of each neighbour comes along, or smoothing would show the seams.
  const Vec2 corner = Vec2(cell.first, cell.second) * kTile - 1.f;
  const Rect pixels = Rect::Between(corner, glm::min(corner + kTile + 1.f, sheet.size) + 1.f);
  const Rect region = (sheet.from_sprite * sprite.source().from_svg).Inverse().Bounds(pixels);
  auto job = std::make_shared<RasterJob>(
      sprite.source().Excerpt(region, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
  bytes_ += Bytes(pixels.size());
  return sheet.tiles[cell] = {
             .corner = corner, .job = std::move(job), .bytes = Bytes(pixels.size()), .last_used = frame_};
}

void SpriteTextures::Upload(const Sprite& sprite, const Sheet& sheet, Cell cell, Tile& tile) {
  const std::shared_ptr<RasterJob> job = std::move(tile.job);
  job->Finish();
  if (!job->failure.empty())
    Log::Error("{}: cannot draw \"{}\": {}", sprite.source().drawing.path(), sprite.name(), job->failure);
  bytes_ -= std::exchange(tile.bytes, Bytes(job->part.size()));
  bytes_ += tile.bytes;

  const Rect texture = Affine::Move(tile.corner).Bounds(job->part);
  const Rect shown = texture.Intersection({cell.first * kTile, cell.second * kTile, kTile, kTile});
  if (shown.empty()) return;
  const Affine to_sprite = sheet.from_sprite.Inverse();
  tile.piece = {.texture = picture_.AddTexture(job->image),
                .area = Rect::Between(to_sprite(shown.min()), to_sprite(shown.max())),
                .to_uv = Affine::Fit(texture, {0, 0, 1, 1}) * sheet.from_sprite,
                .opaque = job->opaque};
}

void SpriteTextures::Release(Tile& tile) {
  if (tile.piece.texture != TextureId::None) picture_.RemoveTexture(tile.piece.texture);
  bytes_ -= tile.bytes;
}

void SpriteTextures::DropOldest() {
  // Makes some room at once, so that this is seldom needed. What the last frame used stays, whatever it takes.
  while (bytes_ > budget_ - budget_ / 8) {
    std::map<Cell, Tile>* home = nullptr;
    std::map<Cell, Tile>::iterator oldest;
    for (auto& [source, entry] : entries_) {
      for (Sheet& sheet : entry.sheets) {
        for (auto tile = sheet.tiles.begin(); tile != sheet.tiles.end(); ++tile) {
          if (tile->second.last_used >= (home ? oldest->second.last_used : frame_ - 1)) continue;
          home = &sheet.tiles;
          oldest = tile;
        }
      }
    }
    if (!home) return;
    Release(oldest->second);
    home->erase(oldest);
  }
}

}  // namespace engine
