/*
 * Ties a garment's settings to the scene and, on creation, looks up the parts of its object that
 * others use by name. The leg lookup depends on currentPart, which must therefore be set before
 * OnCreated runs.
 */
#include "game/toolkit/drag/garment.h"

#include "engine/animation/animator.h"

void Entity::Describe(Schema<Entity>& schema) {
  schema.Field("forZuna", &Entity::forZuna);
  schema.Field("forMarvik", &Entity::forMarvik);
  schema.Field("forMama", &Entity::forMama);
  schema.Field("forPApa", &Entity::forPApa);
  schema.Field("currentPart", &Entity::currentPart);
  schema.Field("scaleZuna", &Entity::scaleZuna);
  schema.Field("scaleMarvik", &Entity::scaleMarvik);
  schema.Field("scaleMama", &Entity::scaleMama);
  schema.Field("scalePApa", &Entity::scalePApa);
  schema.Field("delta_Zuna_BodyClothPos", &Entity::delta_Zuna_BodyClothPos);
  schema.Field("delta_Marvik_BodyClothPos", &Entity::delta_Marvik_BodyClothPos);
  schema.Field("delta_Mama_BodyClothPos", &Entity::delta_Mama_BodyClothPos);
  schema.Field("delta_PApa_BodyClothPos", &Entity::delta_PApa_BodyClothPos);
  schema.Field("delta_Zuna_BodyRot", &Entity::delta_Zuna_BodyRot);
  schema.Field("delta_Marvik_BodyRot", &Entity::delta_Marvik_BodyRot);
  schema.Field("delta_Mama_BodyRot", &Entity::delta_Mama_BodyRot);
  schema.Field("delta_PApa_BodyRot", &Entity::delta_PApa_BodyRot);
  schema.Field("scaleForCloud", &Entity::scaleForCloud);
  schema.Field("deltaPosCloud", &Entity::deltaPosCloud);
  schema.Field("angleRotationCloud", &Entity::angleRotationCloud);
  schema.Copied(&Entity::reserved);
  schema.Copied(&Entity::isWantedEntityGotten);
}

void Entity::OnCreated() {
  goResourceCurrentEntity = &object();
  // A copy taken once: renaming the object later does not change entityName.
  entityName = object().name();
  // The last of each name wins.
  object().ForEach(Among::All, [this](SceneObject& each) {
    // The names must match exactly, case included. A leg garment lacking one of them leaves that
    // reference empty.
    if (currentPart == EntityPart::Leg && each.name() == "Leg_r") leg1 = &each;
    if (currentPart == EntityPart::Leg && each.name() == "Leg_l") leg2 = &each;
    // An object of this name without an Animator leaves the reference empty, even if an earlier
    // one had filled it.
    if (each.name() == "EntityBloom") EntityBloom = each.Get<Animator>();
  });
}
