#pragma once

#include "game/prelude.h"
#include "game/toolkit/drag/garment.h"

// Which clothes set of the dress-up room belongs to a family member.
enum class FemaleName { Brulo, Mama_Brulo, Papa_Brul, Mvk };

// Which parts EntityPlayer::WearSaved puts on.
struct ClothingParts {
  bool body = true, head = true, hands = true, legs = true;
};

// A family member's clothes: the slots that garments are fitted on, the garments worn, and the choice that the
// dress-up room saves for the later levels. It sits beside the character's PlayerController; the four family
// templates carry it.
//
// A later scene puts the saved clothes on again with one call when it starts, naming the parts it shows:
//
//   EntityPlayer::WearSaved(zunaController, {.hands = false});
//
// A part with nothing saved, or with a saved name that is no garment, keeps the character's own look.
class EntityPlayer final : public Component {
 public:
  // The slot of one body part.
  struct EntityPlayerPartParams {
    Ref<Entity> currentEntityPart;
    // Where a garment is attached; for the legs the near foot, and curParentPosition2 the far one.
    Ref<SceneObject> curParentPosition, curParentPosition2;
    // The body without the character's own outfit.
    Ref<SceneObject> curBodyNaked;
    // The character's own sprites for this part.
    Ref<SceneObject> DefaultDress, DefaultDress2;
    int defaultOrderInLayer = 0, defaultOrderInLayer2 = 0;
    std::string defaultOrderName, defaultOrderName2;
    float targetScale = 1;
    // The fitting's own steps, stopped when the garment comes off before they end.
    std::vector<StepsHandle> fitting;
  };

  static void Describe(Schema<EntityPlayer>& schema);

  // The preference key of a part's garment, "zUnaHead" for the girl's hat.
  static std::string Key(PlayerType wearer, EntityPart part);
  // "Scene7/Body/" and so on.
  static std::string Folder(EntityPart part);
  // The template of that name in the part's folder. Empty when there is none, and for a name that is not a plain
  // template name (empty, or with anything but letters, digits, '_' and '-'), which could reach outside the folder.
  static Ref<SceneObject> GarmentTemplate(EntityPart part, std::string_view name);
  // The saved clothes on a character; nothing when it has no clothing component.
  static void WearSaved(const Ref<PlayerController>& character, ClothingParts parts = {});

  FemaleName charName = FemaleName::Brulo;
  EntityPlayerPartParams paramHead, paramLeg, paramHand, paramBody;
  // The dress first, then the hat; drawn by the dress-up room.
  std::vector<Ref<Entity>> list_MyWantedEntities;

  PlayerType playerType() const;
  EntityPlayerPartParams& Slot(EntityPart part);

  // Glides the garment on and saves it, at once (the dress-up room).
  void PlaceCorrectEntity(const Ref<Entity>& garment);
  // Puts it on at once and saves nothing (an ice cream in the hand).
  void PlaceCorrectEntityWithoutSave(const Ref<Entity>& garment);
  // Puts on at once a garment made from a template (later scenes, the thought cloud).
  void PlaceCorrectEntityCLOUD(const Ref<Entity>& garment);
  // A garment that leaves before its fitting has ended: its steps stop, and the own outfit shows until the next one
  // has arrived. Nothing when it is not worn here.
  void TakeOff(const Ref<Entity>& garment);

  void LoadPlayerEntity(bool body, bool head, bool hands, bool legs);
  // Makes the garment from the template at the wearer and fits it at the end of the frame.
  Steps DropLoadedEntity(Ref<SceneObject> from);
  // The same, for older callers.
  Steps DropLoadedEntityCloud(Ref<SceneObject> from) { return DropLoadedEntity(std::move(from)); }
  // Glides a garment onto a place, as a fitting does.
  static Steps PlaceEntity(Ref<SceneObject> garment, Ref<SceneObject> target);
  // Whether the garment is among those this member wishes for.
  bool CheckAmIWanThisEntity(const Ref<Entity>& garment) const;
  // For older callers; the saved clothes are put on by LoadPlayerEntity.
  void LoadExistanceEntity() {}
  void SaveEntity(const Entity& garment);
  void LoadDefEntityParams();

  // Every sprite below, inactive ones too, goes up by order + delta and onto the layer.
  static void SetOrderInLayer(const Ref<SceneObject>& garment, int order, int delta, std::string_view layer);
  // The same for the active sprites below a transform.
  static void SetOrderInLayerActive(const Ref<SceneObject>& transform, int order, int delta, std::string_view layer);
  static Steps Scale(Ref<SceneObject> transform, float target, float speed = 3);
  static Steps Rotate(Ref<SceneObject> garment, Vec3 angles);
  Steps DisableOldEntity(Ref<SceneObject> defaultDress, Ref<SceneObject> naked, Ref<SceneObject> garment,
                         Ref<SceneObject> slot);

  void OnCreated() override;
  void OnFirstFrame() override { LoadDefEntityParams(); }

 private:
  enum class Form { Glide, Instant, Cloud };
  void Fit(const Ref<Entity>& garment, Form form);
  StepsHandle Keep(EntityPlayerPartParams& slot, Steps steps);
};
