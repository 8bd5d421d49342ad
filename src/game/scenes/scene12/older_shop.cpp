/*
 * Registers the older controller's order lists and its layer action, and logs the whole wanted
 * order ahead of the shared decoration log.
 */
#include "game/scenes/scene12/older_shop.h"

void Scene12Old::Describe(Schema<Scene12Old>& schema) {
  schema.Field("list_rojok", &Scene12Old::list_rojok).Required();
  schema.Field("list_icecream", &Scene12Old::list_icecream).Required();
  schema.Field("list_syrup", &Scene12Old::list_syrup).Required();
  schema.Field("list_finery", &Scene12Old::list_finery).Required();
  schema.Action("ChancheLayer", &Scene12Old::ChancheLayer);
}

void Scene12Old::LogDecorationStage() const {
  const OrderParams& order = currentOrder;
  // The doubled braces print as single ones around the four names, which are the wishes, not the
  // taps.
  Log::Info("OrderParams {{{} {} {} {}}}", EnumName(order.rojok.ingredientType),
            EnumName(order.iceCream.ingredientType), EnumName(order.syrup.ingredientType),
            EnumName(order.finery.ingredientType));
  Scene12::LogDecorationStage();
}
