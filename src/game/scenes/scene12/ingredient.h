#pragma once

#include "game/scenes/scene12/ingredients.h"

namespace engine {
class Animator;
class SpriteView;
}  // namespace engine
class DragGame_Child;

// An ingredient on the shop's counter, or a copy of one. A cone also finds its scoop ("iceCream") and sauce ("Sirop"),
// which are tinted as it is filled, and the places where each decoration sits on it.
class Scene12_Ingredient final : public Component {
 public:
  static void Describe(Schema<Scene12_Ingredient>& schema);

  IngredientBaseType currentIngreientBaseType = IngredientBaseType::rojok;
  IngredientType currentIngredientType = IngredientType::rojok_BigVaffle;
  // A copy that was placed right still glides home and vanishes (drag control only).
  bool isNeedMoveBackAfterTrueMove = false;
  Ref<Animator> anim;
  // A cone's layers.
  Ref<SpriteView> spriteCurRojok, spriteCurSyrup;
  // How big its picture is in the thought cloud.
  float cloudScaleFactor = 1;

  void SetRojokIceCreamColor(IngredientType type);
  void SetRojokSiropColor(IngredientType type);
  void AnimPlay(const std::string& state);
  bool CheckAnim(std::string_view state) const;
  // Where this cone holds that decoration, or none.
  Ref<SceneObject> GetFineryPos(const DragGame_Child& decoration) const;

  void OnCreated() override;

 private:
  Ref<SceneObject> cherryPos_, starPos_, umbrellaPos_, lemonPos_;
};

// The shop's cart, whose animations may roll it.
class Scene12_Telega final : public Component {
 public:
  static void Describe(Schema<Scene12_Telega>& schema);

  void SetMove(bool moving);

  void OnCreated() override;

 private:
  Ref<Animator> anim_;
};
