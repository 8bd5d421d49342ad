/*
 * Collects the six places of the view at creation and lends them to the tray, which lays its
 * dishes out on them and takes them back on closing.
 */
#include "game/scenes/scene8/table_view.h"

namespace {

constexpr int kPlaces = 6;

}  // namespace

void Scene8_FoodTable::OnCreated() {
  podnos = Scene8_Podnos::instance();
  for (int n = 1; n <= kPlaces; ++n) {
    const Ref<SceneObject> place = object().FindBelow(fmt::format("FoodPos_{}", n));
    if (!place) throw std::runtime_error(fmt::format("the table view has no FoodPos_{}", n));
    list_FoodTablePlace.push_back({place});
  }
}

void Scene8_FoodTable::OpenTable() { podnos->OpenTable(list_FoodTablePlace); }

// The dishes go back to the tray before the view is switched off.
void Scene8_FoodTable::CloseTable() {
  podnos->ReturnFromTable();
  object().set_active(false);
}
