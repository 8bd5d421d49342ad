/*
 * Hangs an ice cream under a member's hand, taking scale, offset and turn from its Entity record
 * by the member's playerType. Without a hand or an ice cream it logs an error and changes nothing.
 */
#include "game/scenes/scene12/hand_over.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "game/toolkit/drag/garment.h"

namespace {

// The defaults serve an ice cream without a record and a wearer not listed below: unscaled,
// unmoved, unturned.
struct Fit {
  float scale = 1;
  Vec2 offset{0};
  Vec3 turn{0};
};

Fit FitFor(const Entity& garment, PlayerType wearer) {
  switch (wearer) {
    case PlayerType::zUna:
      return {garment.scaleZuna, garment.delta_Zuna_BodyClothPos, garment.delta_Zuna_BodyRot};
    case PlayerType::marvik:
      return {garment.scaleMarvik, garment.delta_Marvik_BodyClothPos, garment.delta_Marvik_BodyRot};
    case PlayerType::mama:
      return {garment.scaleMama, garment.delta_Mama_BodyClothPos, garment.delta_Mama_BodyRot};
    case PlayerType::pApa:
      return {garment.scalePApa, garment.delta_PApa_BodyClothPos, garment.delta_PApa_BodyRot};
    default:
      return {};
  }
}

}  // namespace

void HoldInHand(const Ref<PlayerController>& member, const Ref<SceneObject>& ice_cream) {
  const Ref<SceneObject> hand = member->object().FindBelow("Entity_hand");
  if (!hand || !ice_cream) {
    Log::Error("{} cannot hold the ice cream", member->name());
    return;
  }
  const Ref<Entity> garment = ice_cream->Get<Entity>();
  const Fit fit = garment ? FitFor(*garment, member->playerType) : Fit{};
  // As big as it was served, unless the record says otherwise for this member.
  const float served = std::abs(ice_cream->scale().x), held = std::abs(hand->scale().x);
  // The served size is read before this, as the new parent's scale affects it.
  ice_cream->set_parent(hand, Keep::Local);
  ice_cream->set_local_position(Vec3(fit.offset, 0));
  ice_cream->set_local_angles(fit.turn);
  // Dividing cancels the hand's own scale: served at 0.6 in a hand of 0.5, a fit of 1 gives 1.2
  // locally, 0.6 again on screen. A hand of zero scale skips the division.
  ice_cream->set_local_scale(held > 0 ? fit.scale * served / held : fit.scale);
  // It is only held now: the pointer passes it by.
  if (const Ref<BoxCollider> collider = ice_cream->Get<BoxCollider>()) collider->set_enabled(false);
}
