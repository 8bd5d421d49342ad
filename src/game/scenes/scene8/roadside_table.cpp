/*
 * Finds the table's twelve slots at creation and later fills them with copies of six dishes,
 * handing each copy to the buffet scene.
 */
#include "game/scenes/scene8/roadside_table.h"

#include "game/scenes/scene8/buffet.h"

void Scene8_Table::OnCreated() {
  for (int k = 1; k <= kSlots; ++k) {
    slots.at(k - 1) = object().FindBelow(fmt::format("food_{}", k));
    if (!slots.at(k - 1)) throw std::runtime_error(fmt::format("a table has no food_{}", k));
  }
}

void Scene8_Table::InstantiateFood(const std::array<Ref<SceneObject>, 6>& kinds) {
  for (int k = 0; k < kSlots; ++k) {
    const Ref<SceneObject>& slot = slots.at(k);
    // Integer division pairs the slots: 0 and 1 take kind 0, 10 and 11 take kind 5.
    const Ref<SceneObject> copy = kinds.at(k / 2)->Copy(slot->position(), Quat{}, slot);
    Scene8::instance()->FoodOnSceneAdd(copy->Get<Scene8_Food>());
  }
}
