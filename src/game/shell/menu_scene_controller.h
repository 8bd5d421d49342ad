#pragma once

#include "engine/prelude.h"

// The book map.
class MenuSceneController final : public Component {
 public:
  // Left by StaticParams::Photo: the level whose photo flies into the book when the map opens.
  static inline Slot<bool> sIsReturnPhotoNeed;
  static inline Slot<std::string> sScenePhotoName;
};
