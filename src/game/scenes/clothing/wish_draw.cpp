/*
 * Draws a dress and a hat for each character to wish for, and shows them on a copy of that
 * character in a thought cloud. On creation it sorts the scene's garments by body part, shuffles
 * an index list for each part and lets the characters pick in turn. CloudSetWantedEntity later
 * replaces the copy, and Wear dresses, shrinks and places the new one. currentCloudEntity names
 * the copy that counts, and both Wear and the cloud's opening event may switch it on.
 */
#include "game/scenes/clothing/wish_draw.h"

#include "engine/physics/box_collider.h"
#include "game/toolkit/animator_events.h"
#include "game/toolkit/drag/drop_target.h"
#include "game/toolkit/thought_cloud.h"

namespace {

constexpr float kStepSeconds = 0.1f;
const Vec3 kOutOfSight{-20, -20, 0};

// 0 to count - 1, each given a key by the dice and sorted by it; equal keys keep their order.
std::vector<int> Shuffled(size_t count, Dice& dice) {
  std::vector<std::pair<uint64_t, int>> keyed;
  for (size_t index = 0; index < count; ++index) keyed.emplace_back(dice.Next(), static_cast<int>(index));
  // Keys 7, 3 and 9 for the indices 0, 1 and 2 give the order 1, 0, 2.
  std::ranges::stable_sort(keyed, {}, &std::pair<uint64_t, int>::first);
  std::vector<int> order;
  for (const auto& [key, index] : keyed) order.push_back(index);
  return order;
}

}  // namespace

void EntityController::Describe(Schema<EntityController>& schema) {
  schema.Field("list_allEntities", &EntityController::list_allEntities).Required();
  // Wear uses the cloud and the place in it without checking them, so the scene has to provide
  // both.
  schema.Field("goCloud", &EntityController::goCloud).Required();
  schema.Field("cloudEntityPos", &EntityController::cloudEntityPos).Required();
}

// Compares whole object names, so it needs the original character's name: the copy's begins with
// "Cloud" and would fall through to 0.75.
float EntityController::CloudFactor(std::string_view character) {
  if (character == "Marvik") return 0.9f;
  if (character == "Brulo_mama" || character == "Brulo_papa") return 0.55f;
  return 0.75f;
}

void EntityController::OnCreated() {
  *instance_ = *this;
  if (const Ref<SceneObject> cloud = FindObject("cloud1_ctrlr_", Among::All)) animCloud = cloud->Get<Animator>();
  // Inactive characters are found too, so they get their wishes even if they appear later.
  list_players = FindComponents<EntityPlayer>(Among::All);
  for (const Ref<Entity>& garment : list_allEntities) {
    if (!garment) continue;
    switch (garment->currentPart) {
      case EntityPart::Head:
        mas_head.push_back(garment);
        break;
      case EntityPart::Body:
        mas_body.push_back(garment);
        break;
      case EntityPart::Leg:
        mas_leg.push_back(garment);
        break;
      case EntityPart::Hand:
        mas_hand.push_back(garment);
        break;
    }
  }
  // The index lists must be complete before SetWantedEntities, since Pick walks them and sees no
  // garment that they leave out.
  Dice dice;
  mas_rand_mas_head = Shuffled(mas_head.size(), dice);
  mas_rand_mas_body = Shuffled(mas_body.size(), dice);
  mas_rand_mas_leg = Shuffled(mas_leg.size(), dice);
  mas_rand_mas_hand = Shuffled(mas_hand.size(), dice);
  SetWantedEntities();
}

void EntityController::OnEnabled() {
  OnAnimatorEvents::OnCloudOpened += {this, &EntityController::CloudTimeToShowEntity};
}

void EntityController::OnDisabled() {
  // Names the same object and method as OnEnabled, so that this subscription is the one removed.
  OnAnimatorEvents::OnCloudOpened -= {this, &EntityController::CloudTimeToShowEntity};
}

void EntityController::SetWantedEntities() {
  for (const Ref<EntityPlayer>& wearer : list_players) {
    // An empty pick is added as well, so the dress stays first and the hat second. Readers of the
    // list must expect empty entries.
    wearer->list_MyWantedEntities.push_back(Pick(mas_body, mas_rand_mas_body, *wearer));
    wearer->list_MyWantedEntities.push_back(Pick(mas_head, mas_rand_mas_head, *wearer));
  }
}

bool EntityController::Fits(const Entity& garment, const EntityPlayer& wearer) const {
  return ForFamily(wearer.playerType(), {garment.forZuna, garment.forMarvik, garment.forMama, garment.forPApa}, false);
}

// Takes the first garment in shuffled order that is free, fits the wearer and hangs in its set.
// With the order 2, 0, 1 and garment 2 reserved, garment 0 is next. Reserving it keeps it from
// later wearers, so those early in list_players have the wider choice. Without a ClothesSets
// component beside this one, the set isn't checked.
Ref<Entity> EntityController::Pick(const std::vector<Ref<Entity>>& garments, const std::vector<int>& order,
                                   const EntityPlayer& wearer) {
  const ClothesSets* sets = nullptr;
  for (int i = 0; !sets && i < object().component_count(); ++i)
    sets = dynamic_cast<ClothesSets*>(&object().component(i));
  for (const int index : order) {
    const Ref<Entity>& garment = garments.at(index);
    if (!garment || garment->reserved || !Fits(*garment, wearer)) continue;
    if (sets && !sets->IsArrContain(*garment, wearer)) continue;
    garment->reserved = true;
    return garment;
  }
  Log::Info("NO ONE RANDOM THING FOUND");
  return {};
}

void EntityController::CloudSetWantedEntity(const Ref<PlayerController>& character) {
  Destroy(currentCloudEntity);
  currentCloudEntity = nullptr;
  Start(Wear(character));
}

// The character must exist at the start, but it may vanish during the waits, so it and the copy
// are checked again afterwards.
Steps EntityController::Wear(Ref<PlayerController> character) {
  const Ref<SceneObject> copy = character->object().Copy(kOutOfSight, Quat{});
  // The copy is no second character for lookups by name, and takes no garments.
  copy->set_name("Cloud" + character->object().name());
  if (const Ref<DragGame_Parent> target = copy->Get<DragGame_Parent>()) target->set_enabled(false);
  currentCloudEntity = copy;
  const Ref<EntityPlayer> clothes = copy->Get<EntityPlayer>();
  if (clothes) {
    for (const Ref<Entity>& wish : clothes->list_MyWantedEntities) {
      if (!wish) continue;
      // It runs on the copy, and so ends with it.
      clothes->Start(
          clothes->DropLoadedEntity(EntityPlayer::GarmentTemplate(wish->currentPart, wish->object().name())));
    }
  }
  // The garments are fitted at the end of a frame, and that fitting switches the copy on. Waiting
  // here lets it finish before the copy is hidden, and lets the layer and order below reach the
  // garments too. Meanwhile the copy stands out of sight.
  co_await Seconds(kStepSeconds);

  if (!copy) co_return;
  if (const Ref<BoxCollider> collider = copy->Get<BoxCollider>()) collider->set_enabled(false);
  StaticParams::SetLayer(copy, "Default");
  StaticParams::SetOrderInLayer(copy, 1);
  // It stands in the cloud at once, at the size that it has there once the cloud is open, and grows with the cloud.
  const float factor = CloudFactor(character ? character->object().name() : std::string());
  // The cloud's size is divided out because the copy will inherit it. Marvik at 0.8 in a cloud of
  // 1.5 gets 0.9 x 0.8 / 1.5 = 0.48, and so appears at 0.72.
  const float open_scale = goCloud->scale().x;
  copy->set_active(false);
  copy->set_parent(cloudEntityPos, Keep::Local);
  copy->set_local_position(Vec3{});
  copy->set_local_scale(factor * copy->local_scale().x / (open_scale != 0 ? open_scale : 1));
  goCloud->set_active(true);
  co_await UntilThePuffShows(goCloud);
  // A newer request may have replaced this copy during the wait; then it must stay hidden.
  if (copy && copy == currentCloudEntity) copy->set_active(true);
}

// Also when the cloud has opened, for a copy that came after the puff.
void EntityController::CloudTimeToShowEntity() {
  if (currentCloudEntity) currentCloudEntity->set_active(true);
}

void EntityController::CloudHide() {
  if (animCloud) animCloud->Play("cloud_finish");
}
