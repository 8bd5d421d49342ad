#pragma once

#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/prelude.h"

class DragGame_Child;

// The four parts of an ice cream, in the order they are served: the cone, the ice cream, the syrup, the decoration.
enum class IngredientBaseType { rojok, icecream, syrup, finery };

// Every ingredient of the shop, four to a part, in the parts' order. The names are also the names of the objects that
// the child taps, of their templates under "Scene12/" and of the ingredient's voice line.
enum class IngredientType {
  rojok_BigVaffle,
  rojok_SmallVaffle,
  rojok_BigChockolade,
  rojok_SmallChokolade,
  icecream_Chocolade,
  icecream_Cherry,
  icecream_Orange,
  icecream_Creamy,
  syrup_Chocolade,
  syrup_Kiwi,
  syrup_Strawberry,
  syrup_Creamy,
  finery_Cherry,
  finery_SugarStars,
  finery_Umbrella,
  finery_Lime,
};

// An ingredient that a customer may want, and the line that names it when an order is told.
struct Ingredient {
  static void Describe(Schema<Ingredient>& schema);

  IngredientType ingredientType = IngredientType::rojok_BigVaffle;
  std::string phrase;
};

// One customer's order, and how far its serving has gone.
struct OrderParams {
  // The place under the machine's nozzle; it can be touched while the cone is being filled.
  Ref<BoxCollider> bcIcecreamPlace;
  Ingredient rojok, iceCream, syrup, finery;
  // What the current stage works with: the wanted ingredient, until the child taps another of its part.
  IngredientType currentTargetIngredientType = IngredientType::rojok_BigVaffle;
  IngredientBaseType currentIngredientBaseType = IngredientBaseType::rojok;
  // The copy of the cone that is being filled.
  Ref<SceneObject> currentRojok;

  // The active object "Pos_" + the wanted ice cream, or none.
  Ref<SceneObject> IcecreamPositionInMachine() const;
};

// The shop tells its objects apart by parts of their names.
inline bool NameHas(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The colour that an ice cream gives the cone's scoop, or a syrup the cone's sauce; none for the other parts.
std::optional<Color> IceCreamColor(IngredientType type);
std::optional<Color> SyrupColor(IngredientType type);
