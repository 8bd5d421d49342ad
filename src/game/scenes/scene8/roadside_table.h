#pragma once

#include "game/prelude.h"

// A roadside table with twelve slots, two neighbouring ones for each of its six kinds.
class Scene8_Table final : public Component {
 public:
  static constexpr int kSlots = 12;
  std::array<Ref<SceneObject>, kSlots> slots;

  void InstantiateFood(const std::array<Ref<SceneObject>, 6>& kinds);

  void OnCreated() override;
};
