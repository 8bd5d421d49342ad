/*
 * Turns ingredient types into what the scene needs: the object that marks an ordered ice cream's
 * place, and the tints of a cone's layers.
 */
#include "game/scenes/scene12/ingredients.h"

#include "engine/scene/find.h"

void Ingredient::Describe(Schema<Ingredient>& schema) {
  schema.Field("ingredientType", &Ingredient::ingredientType).Required();
  schema.Field("phrase", &Ingredient::phrase).Required();
}

// An order for icecream_Cherry looks for "Pos_icecream_Cherry". It follows the wish, so a tap on
// another ice cream does not change the result.
Ref<SceneObject> OrderParams::IcecreamPositionInMachine() const {
  return FindObject(fmt::format("Pos_{}", EnumName(iceCream.ingredientType)));
}

// A new ice cream needs its own case here; without one the scoop would silently keep its former
// tint.
std::optional<Color> IceCreamColor(IngredientType type) {
  switch (type) {
    case IngredientType::icecream_Chocolade:
      return Color::Bytes(127, 97, 81);
    case IngredientType::icecream_Cherry:
      return Color::Bytes(174, 43, 43);
    case IngredientType::icecream_Orange:
      return Color::Bytes(247, 151, 28);
    case IngredientType::icecream_Creamy:
      return Color::Bytes(252, 242, 162);
    default:
      return std::nullopt;
  }
}

std::optional<Color> SyrupColor(IngredientType type) {
  switch (type) {
    case IngredientType::syrup_Chocolade:
      return Color::Bytes(157, 118, 97);
    case IngredientType::syrup_Kiwi:
      return Color::Bytes(121, 204, 0);
    case IngredientType::syrup_Strawberry:
      return Color::Bytes(240, 64, 80);
    case IngredientType::syrup_Creamy:
      return Color::Bytes(247, 247, 141);
    default:
      return std::nullopt;
  }
}
