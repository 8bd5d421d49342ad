#pragma once

#include <array>

#include "engine/prelude.h"

class DragGame_Child;

// A place where pieces of a drag-and-drop game go (see drag_game.h). It accepts the pieces of its own number, and
// records up to five pieces placed on it so that a garment can push off the one of the same body part.
class DragGame_Parent final : public Component {
 public:
  static constexpr int kSlots = 5;

  static void Describe(Schema<DragGame_Parent>& schema);

  // From the scene.
  int number = 0;
  // Filled from the first; the first empty slot ends what is recorded.
  std::array<Ref<DragGame_Child>, kSlots> dragChildArray;

  // It holds a garment of the same body part as this one. A piece that is no garment has no part, and so never
  // matches; nor does anything after the first recorded piece that is no garment.
  bool isPrasentinArray(const Ref<DragGame_Child>& piece) const;
  // That garment, or none.
  Ref<DragGame_Child> GetDragGame_ChildSachType(const Ref<DragGame_Child>& piece) const;
  // Into the first empty slot; a full target does not record it.
  void AddDragGameChildToArr(const Ref<DragGame_Child>& piece);
  // Empties every slot that holds it, and closes the gap so that the slots stay filled from the first.
  void RemoveDragGameChildFromArr(const Ref<DragGame_Child>& piece);
  void SetNullArray();
  bool IsConteinDragGame_Child(const Ref<DragGame_Child>& piece) const;
};
