#pragma once

#include "game/scenes/scene8/buffet_tray.h"

// The table view: the tray's dishes spread out, so that one can be taken off.
class Scene8_FoodTable final : public Component {
 public:
  std::vector<FoodTablePlace> list_FoodTablePlace;
  Ref<Scene8_Podnos> podnos;

  void OpenTable();
  void CloseTable();

  void OnCreated() override;
};
