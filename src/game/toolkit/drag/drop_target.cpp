/*
 * Keeps the pieces placed on a target in a fixed row of slots, packed from the first. The lookups
 * compare body parts through PartOf, and they rely on the packing because an empty slot ends their
 * scan. Adding takes the first hole and removing closes up, which together keep that order.
 */
#include "game/toolkit/drag/drop_target.h"

#include <algorithm>

#include "game/toolkit/drag/drag_piece.h"
#include "game/toolkit/drag/garment.h"

namespace {

// Gives no part both for an empty slot and for a piece without an Entity, so callers need no null
// check of their own.
std::optional<EntityPart> PartOf(const Ref<DragGame_Child>& piece) {
  const Ref<Entity> garment = piece ? piece->Get<Entity>() : nullptr;
  return garment ? std::optional(garment->currentPart) : std::nullopt;
}

}  // namespace

void DragGame_Parent::Describe(Schema<DragGame_Parent>& schema) { schema.Field("number", &DragGame_Parent::number); }

bool DragGame_Parent::isPrasentinArray(const Ref<DragGame_Child>& piece) const {
  const std::optional<EntityPart> part = PartOf(piece);
  if (!part) return false;
  for (const Ref<DragGame_Child>& held : dragChildArray) {
    const std::optional<EntityPart> heldPart = PartOf(held);
    if (!heldPart) return false;
    if (heldPart == part) return true;
  }
  return false;
}

Ref<DragGame_Child> DragGame_Parent::GetDragGame_ChildSachType(const Ref<DragGame_Child>& piece) const {
  const std::optional<EntityPart> part = PartOf(piece);
  for (const Ref<DragGame_Child>& held : dragChildArray) {
    if (!held) break;
    // Two missing parts compare equal, so without the check on part a piece that is no garment
    // would match another such piece.
    if (part && PartOf(held) == part) return held;
  }
  return {};
}

void DragGame_Parent::AddDragGameChildToArr(const Ref<DragGame_Child>& piece) {
  const auto empty = std::ranges::find_if(dragChildArray, [](const Ref<DragGame_Child>& slot) { return !slot; });
  if (empty != dragChildArray.end()) *empty = piece;
}

void DragGame_Parent::RemoveDragGameChildFromArr(const Ref<DragGame_Child>& piece) {
  // The rest close up: the scans stop at the first empty slot, and would miss what stood behind a hole.
  const auto kept = std::ranges::remove(dragChildArray, piece);
  // Taking A out of A, B, A, C, empty moves B, C and the empty slot to the front, and the last two
  // slots are cleared here.
  std::fill(kept.begin(), kept.end(), nullptr);
}

void DragGame_Parent::SetNullArray() { dragChildArray.fill(nullptr); }

bool DragGame_Parent::IsConteinDragGame_Child(const Ref<DragGame_Child>& piece) const {
  return piece && std::ranges::find(dragChildArray, piece) != dragChildArray.end();
}
