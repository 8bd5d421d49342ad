#pragma once

#include "game/scenes/clothing/clothing.h"

// What the organiser asks of the room it is in: whether a garment hangs in a character's own clothes set.
class ClothesSets {
 public:
  virtual ~ClothesSets() = default;
  virtual bool IsArrContain(const Entity& garment, const EntityPlayer& wearer) const = 0;
};

// The clothing organiser of the dress-up room: it gives each family member one dress and one hat to wish for, drawn
// from the garments of its own set, and shows in a thought cloud a copy of the character already wearing them.
// It sits beside the room's controller, which answers ClothesSets.
class EntityController final : public Component {
 public:
  static void Describe(Schema<EntityController>& schema);
  static Ref<EntityController> instance() { return *instance_; }

  // From the scene.
  std::vector<Ref<Entity>> list_allEntities;
  Ref<SceneObject> goCloud, cloudEntityPos;

  std::vector<Ref<EntityPlayer>> list_players;
  std::vector<Ref<Entity>> mas_head, mas_body, mas_leg, mas_hand;
  std::vector<int> mas_rand_mas_head, mas_rand_mas_body, mas_rand_mas_leg, mas_rand_mas_hand;
  Ref<Animator> animCloud;
  Ref<SceneObject> currentCloudEntity;

  // Each character's list grows by a dress and a hat that nobody else wishes for.
  void SetWantedEntities();
  // The cloud shows the character wearing its wishes.
  void CloudSetWantedEntity(const Ref<PlayerController>& character);
  // The cloud has opened.
  void CloudTimeToShowEntity();
  void CloudHide();

  // How much smaller a character is shown in the cloud.
  static float CloudFactor(std::string_view character);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static inline Slot<Ref<EntityController>> instance_;

  Ref<Entity> Pick(const std::vector<Ref<Entity>>& garments, const std::vector<int>& order, const EntityPlayer& wearer);
  bool Fits(const Entity& garment, const EntityPlayer& wearer) const;
  Steps Wear(Ref<PlayerController> character);
};
