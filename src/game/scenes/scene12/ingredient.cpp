/*
 * Prepares a cone at creation by going through its parts by name, then tints its layers, plays its
 * animations and tells where a decoration sits on it. A call whose sprite, colour or animator is
 * missing does nothing, so callers need no check of their own. The cart's component only passes
 * its moving flag on to an animator.
 */
#include "game/scenes/scene12/ingredient.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_view.h"
#include "game/toolkit/drag/drag_piece.h"

void Scene12_Ingredient::Describe(Schema<Scene12_Ingredient>& schema) {
  schema.Field("currentIngreientBaseType", &Scene12_Ingredient::currentIngreientBaseType).Required();
  schema.Field("currentIngredientType", &Scene12_Ingredient::currentIngredientType).Required();
  schema.Field("isNeedMoveBackAfterTrueMove", &Scene12_Ingredient::isNeedMoveBackAfterTrueMove);
  schema.Field("anim", &Scene12_Ingredient::anim);
  schema.Field("spriteCurRojok", &Scene12_Ingredient::spriteCurRojok);
  schema.Field("spriteCurSyrup", &Scene12_Ingredient::spriteCurSyrup);
  schema.Field("cloudScaleFactor", &Scene12_Ingredient::cloudScaleFactor);
}

void Scene12_Ingredient::OnCreated() {
  // Other ingredients keep the anim that their scene fields gave them; a cone's is replaced at the
  // end by what its own object holds.
  if (currentIngreientBaseType != IngredientBaseType::rojok) return;
  // The first rule that fits a part wins; a later part with the same name replaces an earlier one.
  object().ForEach(Among::All, [this](SceneObject& part) {
    const std::string& name = part.name();
    // The two layers need these exact names, while a decoration's place only has to contain its
    // text, so "FineryPos_star_2" would count as a star's place.
    if (name == "iceCream") {
      spriteCurRojok = part.Get<SpriteView>();
    } else if (name == "Sirop") {
      spriteCurSyrup = part.Get<SpriteView>();
    } else if (NameHas(name, "FineryPos_cherry")) {
      cherryPos_ = part;
    } else if (NameHas(name, "FineryPos_star")) {
      starPos_ = part;
    } else if (NameHas(name, "FineryPos_umbrella")) {
      umbrellaPos_ = part;
    } else if (NameHas(name, "FineryPos_lemon")) {
      lemonPos_ = part;
    }
  });
  anim = Get<Animator>();
}

// A type from another part, such as a syrup, has no colour here, and the scoop keeps the tint it
// had.
void Scene12_Ingredient::SetRojokIceCreamColor(IngredientType type) {
  if (const std::optional<Color> color = IceCreamColor(type); color && spriteCurRojok)
    spriteCurRojok->set_color(*color);
}

void Scene12_Ingredient::SetRojokSiropColor(IngredientType type) {
  if (const std::optional<Color> color = SyrupColor(type); color && spriteCurSyrup) spriteCurSyrup->set_color(*color);
}

void Scene12_Ingredient::AnimPlay(const std::string& state) {
  if (anim) anim->Play(state);
}

// Without an animator the answer is false for any state.
bool Scene12_Ingredient::CheckAnim(std::string_view state) const { return anim && anim->state() == state; }

Ref<SceneObject> Scene12_Ingredient::GetFineryPos(const DragGame_Child& decoration) const {
  // The decoration's own ingredient type picks the place, not its object name. A lime goes to the
  // place named for a lemon.
  const Ref<Scene12_Ingredient> kind = decoration.Get<Scene12_Ingredient>();
  if (!kind) return {};
  switch (kind->currentIngredientType) {
    case IngredientType::finery_Cherry:
      return cherryPos_;
    case IngredientType::finery_Lime:
      return lemonPos_;
    case IngredientType::finery_SugarStars:
      return starPos_;
    case IngredientType::finery_Umbrella:
      return umbrellaPos_;
    default:
      return {};
  }
}

void Scene12_Telega::Describe(Schema<Scene12_Telega>& /*schema*/) {}

void Scene12_Telega::OnCreated() { anim_ = Get<Animator>(); }

void Scene12_Telega::SetMove(bool moving) {
  if (anim_) anim_->SetBool("isMove", moving);
}
