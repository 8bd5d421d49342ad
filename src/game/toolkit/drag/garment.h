#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}
class EntityPlayer;

// The body part that a garment covers. The names end the keys of the saved clothes and name the garments' folders.
enum class EntityPart { Head, Body, Leg, Hand };

// A garment that the dress-up game hands to the family: who may wear it, where it goes, and how it sits on each
// wearer and in a thought cloud. Drop targets tell garments apart by their part.
//
// The wearer's own scale and offsets are read through getters that take the wearer's clothing component; they belong
// to the clothing (game/scenes/clothing), which builds on the fields here.
class Entity final : public Component {
 public:
  static void Describe(Schema<Entity>& schema);

  // Who may wear it.
  bool forZuna = false, forMarvik = false, forMama = false, forPApa = false;
  EntityPart currentPart = EntityPart::Head;

  // Set by the dress-up game: already handed out as a wish, and that wish fulfilled.
  bool reserved = false, isWantedEntityGotten = false;

  // On each wearer: a scale, an offset from the body's cloth point, and a turn in degrees.
  float scaleZuna = 1, scaleMarvik = 1, scaleMama = 1, scalePApa = 1;
  Vec2 delta_Zuna_BodyClothPos{0}, delta_Marvik_BodyClothPos{0}, delta_Mama_BodyClothPos{0}, delta_PApa_BodyClothPos{0};
  Vec3 delta_Zuna_BodyRot{0}, delta_Marvik_BodyRot{0}, delta_Mama_BodyRot{0}, delta_PApa_BodyRot{0};

  // In a thought cloud.
  float scaleForCloud = 1;
  Vec2 deltaPosCloud{0};
  float angleRotationCloud = 0;

  // Recorded when it is created: its name and its own object.
  std::string entityName;
  Ref<SceneObject> goResourceCurrentEntity;
  // A leg garment's "Leg_r" and "Leg_l"; empty for the other parts.
  Ref<SceneObject> leg1, leg2;
  // The animator of the child "EntityBloom", if it has one.
  Ref<Animator> EntityBloom;

  // The dress-up game calls these as it lights and unlights the wished garments. They change nothing.
  void TurnONBloom() {}
  void TurnOFFBloom() {}

  // How it sits on that wearer, by the type of its character: a scale, the slot's offset and a turn in degrees.
  // Any wearer but the four of the family gets 1 and no offset. Defined with the clothing.
  float GetTargetScaleKoef(const EntityPlayer& wearer) const;
  Vec2 GetTargetDeltaPos(const EntityPlayer& wearer) const;
  Vec3 GetTargetDeltaRotation(const EntityPlayer& wearer) const;

  void OnCreated() override;
};
