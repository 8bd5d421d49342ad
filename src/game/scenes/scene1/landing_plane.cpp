/*
 * Ties the landing clip's action names to the plane's methods and plays the gear's sound.
 */
#include "game/scenes/scene1/landing_plane.h"

void Scene1_Plane::Describe(Schema<Scene1_Plane>& schema) {
  schema.Action("PlaneOnGround", &Scene1_Plane::PlaneOnGround);
  schema.Action("Shassi", &Scene1_Plane::Shassi);
}

void Scene1_Plane::Shassi() { SFX::Play("открываются шасси", 1); }
