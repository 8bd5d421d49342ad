/*
 * Fits garments onto a character's slots and remembers the choice in the preferences. Creation
 * finds the slots by object name and records the sprite orders of the character's own clothes. The
 * three PlaceCorrectEntity methods all run Fit, which clears the slot, sets draw order, size and
 * parent, and leaves slower changes to steps listed in the slot. Only a glide writes the garment's
 * name to the preferences. LoadPlayerEntity reads such names back, and DropLoadedEntity copies
 * each template and fits it in the Cloud form.
 */
#include "game/scenes/clothing/clothing.h"

#include "engine/physics/box_collider.h"

namespace {

// Each frame covers this times the frame's time of the way that is left.
constexpr float kGrowSpeed = 3, kInstantSpeed = 50;
// Scale covers a share of what is left each frame, so it needs a margin at which to end. The
// second margin tells DisableOldEntity that a garment has reached its slot.
constexpr float kScaledWithin = 0.005f, kArrivedWithin = 0.007f;
constexpr float kOutfitFadeSpeed = 99;
// Over the part's own sprite: a hat above the head, a dress above the outfit, a thing held in the paw.
constexpr int kHatAbove = 6, kDressAbove = 1, kHeldAbove = 0, kHeldLowerWithoutSave = -3, kShoeAbove = 1;
constexpr size_t kLongestName = 64;

// Plain ASCII ranges, independent of the locale. "hat_02" passes, "../hat" fails at its first dot,
// "my hat" at the space. A name of 64 characters passes, one of 65 does not.
bool IsTemplateName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void ForSprites(const Ref<SceneObject>& below, Among among, const std::function<void(SpriteView&)>& change) {
  if (!below) return;
  for (const Ref<SpriteView>& view : below->GetAllBelow<SpriteView>(among)) change(*view);
}

// Exactly one of outfit and bare body is switched on. Alpha goes back to 1 because a glide hides
// the outfit by fading it, and switching it on alone would leave it invisible.
void ShowOwnOutfit(EntityPlayer::EntityPlayerPartParams& body, bool shown) {
  if (body.DefaultDress) {
    body.DefaultDress->set_active(shown);
    if (shown) ForSprites(body.DefaultDress, Among::All, [](SpriteView& view) { view.set_alpha(1); });
  }
  if (body.curBodyNaked) body.curBodyNaked->set_active(!shown);
}

}  // namespace

// The values go in the order Zuna, Marvik, Mama, PApa, as in the two getters below and in
// EntityController::Fits. Keep the four lists in step.
float Entity::GetTargetScaleKoef(const EntityPlayer& wearer) const {
  return ForFamily<float>(wearer.playerType(), {scaleZuna, scaleMarvik, scaleMama, scalePApa}, 1.f);
}

Vec2 Entity::GetTargetDeltaPos(const EntityPlayer& wearer) const {
  return ForFamily<Vec2>(
      wearer.playerType(),
      {delta_Zuna_BodyClothPos, delta_Marvik_BodyClothPos, delta_Mama_BodyClothPos, delta_PApa_BodyClothPos}, Vec2(0));
}

Vec3 Entity::GetTargetDeltaRotation(const EntityPlayer& wearer) const {
  return ForFamily<Vec3>(wearer.playerType(),
                         {delta_Zuna_BodyRot, delta_Marvik_BodyRot, delta_Mama_BodyRot, delta_PApa_BodyRot}, Vec3(0));
}

void EntityPlayer::Describe(Schema<EntityPlayer>& schema) {
  schema.Field("charName", &EntityPlayer::charName);
  // The wishes travel with a copy of the character: the thought cloud reads them from the copy,
  // not from the original.
  schema.Copied(&EntityPlayer::list_MyWantedEntities);
}

// Saving and loading both build their key here from the enumerator names, so renaming an
// enumerator cuts players off from what they have saved.
std::string EntityPlayer::Key(PlayerType wearer, EntityPart part) {
  return fmt::format("{}{}", EnumName(wearer), EnumName(part));
}

std::string EntityPlayer::Folder(EntityPart part) { return fmt::format("Scene7/{}/", EnumName(part)); }

Ref<SceneObject> EntityPlayer::GarmentTemplate(EntityPart part, std::string_view name) {
  if (!IsTemplateName(name)) return {};
  return Template::Load(Folder(part) + std::string(name));
}

void EntityPlayer::WearSaved(const Ref<PlayerController>& character, ClothingParts parts) {
  if (const Ref<EntityPlayer> clothes = character ? character->Get<EntityPlayer>() : nullptr) {
    // Four plain bools: the order body, head, hands, legs must match LoadPlayerEntity, since a
    // swap would still compile.
    clothes->LoadPlayerEntity(parts.body, parts.head, parts.hands, parts.legs);
  }
}

PlayerType EntityPlayer::playerType() const {
  const Ref<PlayerController> character = Get<PlayerController>();
  return character ? character->playerType : PlayerType::other;
}

EntityPlayer::EntityPlayerPartParams& EntityPlayer::Slot(EntityPart part) {
  switch (part) {
    case EntityPart::Head:
      return paramHead;
    case EntityPart::Body:
      return paramBody;
    case EntityPart::Leg:
      return paramLeg;
    case EntityPart::Hand:
      return paramHand;
  }
  // Reached only by a value that no case names.
  return paramBody;
}

// The names must match the objects in the character's template. Inactive objects are visited too,
// and if a name occurs twice the one visited last wins. A slot that isn't found stays empty, and
// Fit then refuses garments for it.
void EntityPlayer::OnCreated() {
  object().ForEach(Among::All, [this](SceneObject& each) {
    const std::string& name = each.name();
    if (name == "Entity_head") paramHead.curParentPosition = &each;
    if (name == "head_sprite") paramHead.DefaultDress = &each;
    if (name == "Entity_body") paramBody.curParentPosition = &each;
    if (name == "a_0006") paramBody.DefaultDress = &each;
    if (name == "BodyNaked") paramBody.curBodyNaked = &each;
    if (name == "Entity_hand") paramHand.curParentPosition = &each;
    if (name == "a_0013") paramHand.DefaultDress = &each;
    if (name == "Entity_leg1") paramLeg.curParentPosition = &each;
    if (name == "Entity_leg2") paramLeg.curParentPosition2 = &each;
    if (name == "a_0001") paramLeg.DefaultDress = &each;
    if (name == "a_0003") paramLeg.DefaultDress2 = &each;
  });
  // A copy may be fitted before its first frame.
  LoadDefEntityParams();
}

// Records where the character's own sprites are drawn, as the base for the order of garments.
// Without a sprite the earlier values stay, at first order 0 and an empty layer name, which
// SetOrderInLayer takes as "leave the layer alone".
void EntityPlayer::LoadDefEntityParams() {
  const auto record = [](const Ref<SceneObject>& from, int& order, std::string& layer) {
    if (const Ref<SpriteView> view = from ? from->Get<SpriteView>() : nullptr) {
      order = view->order();
      layer = view->layer().name();
    }
  };
  for (EntityPlayerPartParams* slot : {&paramBody, &paramHand, &paramHead, &paramLeg}) {
    record(slot->DefaultDress, slot->defaultOrderInLayer, slot->defaultOrderName);
  }
  record(paramLeg.DefaultDress2, paramLeg.defaultOrderInLayer2, paramLeg.defaultOrderName2);
}

void EntityPlayer::SetOrderInLayer(const Ref<SceneObject>& garment, int order, int delta, std::string_view layer) {
  ForSprites(garment, Among::All, [&](SpriteView& view) {
    // Adds to the sprite's present order, so the sprites of one garment keep their order among
    // themselves. With a base of 10 and a hat's 6, sprites at 0 and 2 go to 16 and 18. A second
    // call would add again.
    view.set_order(view.order() + order + delta);
    if (!layer.empty()) view.set_layer(layer);
  });
}

void EntityPlayer::SetOrderInLayerActive(const Ref<SceneObject>& transform, int order, int delta,
                                         std::string_view layer) {
  ForSprites(transform, Among::Active, [&](SpriteView& view) {
    view.set_order(view.order() + order + delta);
    if (!layer.empty()) view.set_layer(layer);
  });
}

// Takes its Ref by value, since the steps outlive the call, and checks it again after the wait
// because the object may be gone by then. Only x is read, and the size is set evenly on all axes.
Steps EntityPlayer::Scale(Ref<SceneObject> transform, float target, float speed) {
  do {
    if (!transform) co_return;
    // At speed 3 and a frame of 0.02 s the factor is 0.06, so 0.4 on its way to 1 becomes 0.436.
    // At speed 50 the factor is 1 and the target is reached in one step.
    transform->set_local_scale(Lerp(transform->local_scale().x, target, Time::delta() * speed));
    co_await NextFrame();
  } while (transform && std::abs(transform->local_scale().x - target) > kScaledWithin);
}

Steps EntityPlayer::Rotate(Ref<SceneObject> garment, Vec3 angles) {
  // Waiting a frame puts these angles after the rotation that Fit gives a gliding garment, which
  // would otherwise replace them.
  co_await NextFrame();
  if (garment) garment->set_local_angles(angles);
}

// Keeps the own outfit visible while the garment is still on its way, so the bare body doesn't
// show early. The wait also ends when garment or slot disappears, and then nothing is changed.
Steps EntityPlayer::DisableOldEntity(Ref<SceneObject> defaultDress, Ref<SceneObject> naked, Ref<SceneObject> garment,
                                     Ref<SceneObject> slot) {
  co_await Until([&] { return !garment || !slot || Distance(garment->xy(), slot->xy()) <= kArrivedWithin; });
  if (!garment || !slot) co_return;
  if (defaultDress) Start(StaticParams::LerpColor(defaultDress, 0, kOutfitFadeSpeed));
  if (naked) naked->set_active(true);
}

Steps EntityPlayer::PlaceEntity(Ref<SceneObject> garment, Ref<SceneObject> target) {
  return StaticParams::MoveToCorrectPlace(std::move(garment), std::move(target));
}

bool EntityPlayer::CheckAmIWanThisEntity(const Ref<Entity>& garment) const {
  // The check for an empty garment matters: the list can hold empty entries where the draw found
  // nothing, and an empty garment would match one of those.
  return garment && std::ranges::find(list_MyWantedEntities, garment) != list_MyWantedEntities.end();
}

// Steps that belong to a fitting go through here, so that Fit and TakeOff can stop them. Handles
// of finished steps stay in the list until the next of those calls clears it.
StepsHandle EntityPlayer::Keep(EntityPlayerPartParams& slot, Steps steps) {
  StepsHandle handle = Start(std::move(steps));
  slot.fitting.push_back(handle);
  return handle;
}

void EntityPlayer::PlaceCorrectEntity(const Ref<Entity>& garment) { Fit(garment, Form::Glide); }

void EntityPlayer::PlaceCorrectEntityWithoutSave(const Ref<Entity>& garment) { Fit(garment, Form::Instant); }

void EntityPlayer::PlaceCorrectEntityCLOUD(const Ref<Entity>& garment) { Fit(garment, Form::Cloud); }

// The order matters: check the slot, free it, set draw order and targets, change the parent,
// correct the size, then start the movement. The parent change comes after the garment's size is
// read, and the glide is saved last.
void EntityPlayer::Fit(const Ref<Entity>& entity, Form form) {
  if (!entity) return;
  const EntityPart part = entity->currentPart;
  EntityPlayerPartParams& slot = Slot(part);
  const Ref<SceneObject> target = slot.curParentPosition;
  // Checked before anything changes, so a garment without a slot leaves the one being worn
  // untouched. Shoes need both feet.
  if (!target || (part == EntityPart::Leg && !slot.curParentPosition2)) {
    Log::Warning("{} has no slot for {}", object().name(), entity->name());
    return;
  }
  // Another garment is taken off properly. When the same one is fitted again, only its running
  // steps are stopped, so the own outfit doesn't come back in between.
  if (slot.currentEntityPart && slot.currentEntityPart != entity) TakeOff(slot.currentEntityPart);
  for (const StepsHandle& running : slot.fitting) running.Stop();
  slot.fitting.clear();
  slot.currentEntityPart = entity;

  if (form == Form::Cloud) object().set_active(true);
  const Ref<SceneObject> garment = &entity->object();
  const float speed = form == Form::Instant ? kInstantSpeed : kGrowSpeed;
  // The family member's offset moves the slot, not the garment: the garment then only has to reach
  // the slot's origin.
  const auto scale_to_target = [&] {
    slot.targetScale = entity->GetTargetScaleKoef(*this);
    Keep(slot, Scale(garment, slot.targetScale, speed));
    Keep(slot, Rotate(garment, entity->GetTargetDeltaRotation(*this)));
    target->set_local_position(entity->GetTargetDeltaPos(*this));
  };

  switch (part) {
    case EntityPart::Head:
      SetOrderInLayer(garment, slot.defaultOrderInLayer, kHatAbove, slot.defaultOrderName);
      // In the cloud a hat gets only its angles here. Its size and offset follow after the parent
      // change, which would overwrite a size set now.
      if (form == Form::Cloud) {
        garment->set_local_angles(entity->GetTargetDeltaRotation(*this));
      } else {
        scale_to_target();
      }
      break;
    case EntityPart::Body:
      SetOrderInLayer(garment, slot.defaultOrderInLayer, kDressAbove, slot.defaultOrderName);
      if (form == Form::Glide) {
        Keep(slot, DisableOldEntity(slot.DefaultDress, slot.curBodyNaked, garment, target));
        scale_to_target();
      } else {
        // These forms put the dress in place within this call, so the outfit can go at once,
        // without waiting for an arrival.
        ShowOwnOutfit(slot, false);
        if (form == Form::Cloud) {
          slot.targetScale = entity->GetTargetScaleKoef(*this);
          garment->set_local_scale(slot.targetScale);
          target->set_local_position(entity->GetTargetDeltaPos(*this));
          garment->set_local_angles(entity->GetTargetDeltaRotation(*this));
        } else {
          scale_to_target();
        }
      }
      break;
    case EntityPart::Hand:
      // With the paw's own sprite at order 10, a held sprite of order 1 lands at 8 in the Instant
      // form, behind the paw, and at 11 in the others.
      SetOrderInLayer(garment, slot.defaultOrderInLayer, form == Form::Instant ? kHeldLowerWithoutSave : kHeldAbove,
                      slot.defaultOrderName);
      scale_to_target();
      break;
    case EntityPart::Leg:
      // The marks go off before the ordering below, which touches active sprites only and
      // therefore passes them by.
      for (const Ref<SceneObject>& leg : {entity->leg1, entity->leg2}) {
        if (!leg) continue;
        if (const Ref<SceneObject> mark = leg->FindBelow("qq")) mark->set_active(false);
      }
      slot.targetScale = entity->GetTargetScaleKoef(*this);
      for (const Ref<SceneObject>& leg : {entity->leg1, entity->leg2}) {
        if (!leg) continue;
        Keep(slot, Scale(leg, slot.targetScale, speed));
        leg->set_local_rotation(Quat{});
      }
      // Each shoe takes the order of its own foot. With the near foot at 12 and the far one at 3,
      // shoe sprites of order 0 go to 13 and 4.
      SetOrderInLayerActive(entity->leg1, slot.defaultOrderInLayer, kShoeAbove, slot.defaultOrderName);
      SetOrderInLayerActive(entity->leg2, slot.defaultOrderInLayer2, kShoeAbove, slot.defaultOrderName2);
      break;
  }

  // Read before the parent change, which can alter the local size. Dividing by the wearer's size
  // cancels what the new parent passes on: 0.6 on a wearer of 0.5 becomes 1.2, and 1.2 x 0.5 is
  // 0.6 again. A wearer of size 0 counts as 1 to avoid dividing by zero.
  const float s = garment->local_scale().x;
  const float c = object().local_scale().x == 0 ? 1 : object().local_scale().x;
  if (form == Form::Glide) {
    if (const Ref<SceneObject> parent = garment->parent()) {
      if (const Ref<SceneObject> grand = parent->parent()) garment->set_local_rotation(grand->local_rotation());
    }
    garment->set_parent(target, Keep::World);
  } else {
    garment->set_parent(target, Keep::Local);
  }
  garment->set_local_scale(s / c);
  // The division has just replaced the size, so hats and dresses in the cloud get their target
  // size back. Held things and shoes are left out because their Scale steps bring them there.
  if (form == Form::Cloud && part != EntityPart::Hand && part != EntityPart::Leg) {
    garment->set_local_scale(slot.targetScale);
    if (part == EntityPart::Head) {
      // The cloud branch for hats above didn't work out a size, so the slot's value may still be
      // that of an earlier hat until this line.
      slot.targetScale = entity->GetTargetScaleKoef(*this);
      Log::Info("paramHead.targetScale {}", slot.targetScale);
      garment->set_local_scale(slot.targetScale);
      target->set_local_position(entity->GetTargetDeltaPos(*this));
    }
  }

  // The shoes leave the garment object and hang on one foot each, and they move there by steps in
  // all three forms. TakeOff brings them back under the garment.
  if (part == EntityPart::Leg) {
    const float leg_speed = form == Form::Instant ? kInstantSpeed : StaticParams::kGlideSpeed;
    if (const Ref<SceneObject> near = entity->leg1) {
      near->set_parent(garment->parent(), Keep::World);
      near->set_local_scale(1 / c);
      Keep(slot, StaticParams::MoveToCorrectPlace(near, slot.curParentPosition, leg_speed));
    }
    if (const Ref<SceneObject> far = entity->leg2) {
      far->set_parent(slot.curParentPosition2, Keep::World);
      far->set_local_scale(garment->local_scale());
      Keep(slot, StaticParams::MoveToCorrectPlace(far, slot.curParentPosition2, leg_speed));
    }
  }

  if (form == Form::Glide) {
    Keep(slot, StaticParams::MoveToCorrectPlace(garment, target));
    // Saved while the garment is still gliding, so leaving the room before it lands doesn't lose
    // the choice.
    SaveEntity(*entity);
  } else {
    garment->set_local_position(Vec3(0));
    garment->set_position(target->position());
  }
}

void EntityPlayer::TakeOff(const Ref<Entity>& garment) {
  if (!garment) return;
  EntityPlayerPartParams& slot = Slot(garment->currentPart);
  // A garment that has already been replaced must not clear the slot of its successor.
  if (slot.currentEntityPart != garment) return;
  // Stopped before the outfit is shown again; otherwise a waiting DisableOldEntity could still
  // hide it. The saved choice is not touched.
  for (const StepsHandle& running : slot.fitting) running.Stop();
  slot.fitting.clear();
  slot.currentEntityPart = nullptr;
  if (garment->currentPart == EntityPart::Body) ShowOwnOutfit(slot, true);
  for (const Ref<SceneObject>& leg : {garment->leg1, garment->leg2}) {
    if (leg) leg->set_parent(&garment->object(), Keep::World);
  }
}

void EntityPlayer::SaveEntity(const Entity& garment) {
  // The object's name serves as the template name on loading, so it must match a template in the
  // part's folder and pass IsTemplateName.
  Preferences::SetString(Key(playerType(), garment.currentPart), garment.object().name());
  // The choice must survive the app being killed in the very next moment.
  Preferences::Save();
}

void EntityPlayer::LoadPlayerEntity(bool body, bool head, bool hands, bool legs) {
  LoadDefEntityParams();
  const PlayerType wearer = playerType();
  for (const auto& [part, wanted] : {std::pair{EntityPart::Body, body},
                                     {EntityPart::Head, head},
                                     {EntityPart::Hand, hands},
                                     {EntityPart::Leg, legs}}) {
    if (!wanted) continue;
    const std::string saved = Preferences::GetString(Key(wearer, part));
    if (part == EntityPart::Head) Log::Info("name   {}", saved);
    // Each part loads in steps of its own, so one that is missing doesn't hold up the others. An
    // unusable name gives an empty template, which DropLoadedEntity logs and skips.
    Start(DropLoadedEntity(GarmentTemplate(part, saved)));
  }
}

Steps EntityPlayer::DropLoadedEntity(Ref<SceneObject> from) {
  if (!from) {
    Log::Info("CANT LOAD ENTITY");
    co_return;
  }
  const Ref<SceneObject> made = from->Copy(object().position(), Quat{});
  // The copy answers to the template's name, the one by which garments are saved and looked up.
  made->set_name(from->name());
  co_await EndOfFrame();
  // The copy may have been destroyed during the wait, for instance together with the scene.
  const Ref<Entity> garment = made ? made->Get<Entity>() : nullptr;
  if (!garment) co_return;
  PlaceCorrectEntityCLOUD(garment);
  // A worn garment should not be hit by physics queries any more.
  if (const Ref<BoxCollider> collider = made->Get<BoxCollider>()) collider->set_enabled(false);
}
