/*
 * Dresses the family and one outsider in garments made from templates, and checks where a garment
 * ends up, which outfit shows and what the preferences hold. Made copies a template at some
 * character, a PlaceCorrect call or WearSaved puts a garment on, and Wears and ShowsOwnOutfit read
 * the scene afterwards. A garment that glides needs time to arrive, so tests let seconds pass
 * before they expect it in place. The preferences outlive the scene, which is how a dress can be
 * put on again after a restart.
 */
#include "game/scenes/clothing/clothing.h"

#include "engine/device/device.h"
#include "engine/graphics/sprite_view.h"
#include "engine/storage/files.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The family, and a guest who is none of it, on an empty floor.
constexpr std::string_view kFloor = R"(
objects:
  - {name: Camera, components: {Camera: {}}}
  - {template: cast/zuna, at: [-6, -3]}
  - {template: cast/marvik, at: [-2, -3]}
  - {template: cast/mother, at: [2, -3]}
  - {template: cast/father, at: [6, -3]}
  - {template: cast/guests/cat, at: [9, -3], components: {EntityPlayer: {}}}
)";

class ClothingTest : public GameTest {
 protected:
  // May be called more than once in a test: the scene starts afresh, so the loop over saved names
  // gets undressed characters for each case.
  void Open() {
    AddScene("Floor", kFloor);
    StartGame("Floor");
    RunFrames();
  }
  static Ref<EntityPlayer> Clothes(std::string_view who) { return Require<EntityPlayer>(who); }
  // Searches everything below the character, so it also finds the own outfit's parts and garments
  // already worn. Callers use the result unchecked, so the name has to exist there.
  static Ref<SceneObject> Slot(std::string_view who, std::string_view slot) {
    return RequireObject(who)->FindBelow(slot);
  }
  // A garment made from its template at the wearer.
  static Ref<Entity> Made(EntityPart part, std::string_view name, std::string_view who) {
    // The character named here only gives the place. Copying a garment at someone other than its
    // wearer leaves it a distance to glide.
    return EntityPlayer::GarmentTemplate(part, name)->Copy(RequireObject(who)->position())->Get<Entity>();
  }
  // The garment has to lie below the named slot, not merely somewhere on the character, and be
  // active in the scene.
  static bool Wears(std::string_view who, std::string_view slot, std::string_view garment) {
    const Ref<SceneObject> worn = Slot(who, slot)->FindBelow(garment);
    return worn && worn->active_in_scene();
  }
  // Needs the outfit active and fully opaque with BodyNaked off. A half-faded outfit gives false,
  // so a false result alone does not prove that the outfit is gone.
  static bool ShowsOwnOutfit(std::string_view who) {
    const Ref<SceneObject> own = Slot(who, "a_0006");
    return own->active_in_scene() && own->Get<SpriteView>()->color().a == 1 && !Slot(who, "BodyNaked")->active();
  }
};

TEST_F(ClothingTest, EachWearerTakesItsOwnScaleOffsetAndTurn) {
  Open();
  const Ref<Entity> garment = Made(EntityPart::Body, "Body_Zuna_Sailor", "Zuna");
  // Every field gets a value of its own, so reading another wearer's field would show. The cat has
  // no fields and must get the neutral scale 1, offset 0 and turn 0.
  garment->scaleZuna = 1.1f, garment->scaleMarvik = 1.2f, garment->scaleMama = 1.3f, garment->scalePApa = 1.4f;
  garment->delta_Zuna_BodyClothPos = {1, 0}, garment->delta_Marvik_BodyClothPos = {2, 0};
  garment->delta_Mama_BodyClothPos = {3, 0}, garment->delta_PApa_BodyClothPos = {4, 0};
  garment->delta_Zuna_BodyRot = {0, 0, 10}, garment->delta_Marvik_BodyRot = {0, 0, 20};
  garment->delta_Mama_BodyRot = {0, 0, 30}, garment->delta_PApa_BodyRot = {0, 0, 40};
  const struct {
    const char* who;
    float scale, offset, turn;
  } cases[] = {{"Zuna", 1.1f, 1, 10},
               {"Marvik", 1.2f, 2, 20},
               {"Brulo_mama", 1.3f, 3, 30},
               {"Brulo_papa", 1.4f, 4, 40},
               {"Cat_mama", 1, 0, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.who);
    const EntityPlayer& wearer = *Clothes(each.who);
    EXPECT_EQ(garment->GetTargetScaleKoef(wearer), each.scale);
    EXPECT_EQ(garment->GetTargetDeltaPos(wearer), Vec2(each.offset, 0));
    EXPECT_EQ(garment->GetTargetDeltaRotation(wearer), Vec3(0, 0, each.turn));
  }
}

// Only a plain template name in its own folder is ever loaded: anything else is no garment, and the part keeps the
// character's own look.
TEST_F(ClothingTest, ASavedDressIsWornAgainAndAnythingElseLeavesTheOwnOutfit) {
  // The refused names include a real garment of another part, a path that leads to it from the
  // body folder, and a good name with a trailing blank, which is not trimmed away.
  const struct {
    const char* saved;
    bool worn;
  } cases[] = {
      {"Body_Zuna_Sailor", true}, {"", false},       {"Body_Nobody", false},      {"../Head/Head_Zuna_Cap", false},
      {"Head_Zuna_Cap", false},   {"/tmp/x", false}, {"Body_Zuna_Sailor ", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.saved);
    Preferences::SetString("zUnaBody", each.saved);
    Open();
    // Head, hands and legs are left out so that the log line checked below can concern only the
    // body.
    EntityPlayer::WearSaved(Require<PlayerController>("Zuna"), {.head = false, .hands = false, .legs = false});
    RunFrames(3);
    EXPECT_EQ(Wears("Zuna", "Entity_body", "Body_Zuna_Sailor"), each.worn);
    EXPECT_EQ(ShowsOwnOutfit("Zuna"), !each.worn);
    // The worn case stands first in the list, so no refused name has yet logged the line that must
    // be absent here.
    if (each.worn) {
      EXPECT_THAT(logged(), Not(Contains(HasSubstr("CANT LOAD ENTITY"))));
    } else {
      EXPECT_THAT(logged(), Contains(HasSubstr("CANT LOAD ENTITY")));
    }
  }
}

TEST_F(ClothingTest, AFittedGarmentIsSavedAtOnceAndPutOnAgainAfterARestart) {
  Open();
  // Made at Zuna, so the crown still has its way to the father ahead of it when the file is read:
  // saving does not wait for the arrival.
  Clothes("Brulo_papa")->PlaceCorrectEntity(Made(EntityPart::Head, "Head_Papa_Crown", "Zuna"));
  // On the disk before the app has any chance to save on its way out.
  EXPECT_THAT(Files::Read(Device::data_folder() + "/preferences.json"), HasSubstr("Head_Papa_Crown"));
  RunSeconds(2);
  EXPECT_TRUE(Wears("Brulo_papa", "Entity_head", "Head_Papa_Crown"));

  RestartGame("Floor");
  RunFrames();
  // The restart brings back an undressed father although the crown is saved; it takes the call to
  // WearSaved to put it on.
  EXPECT_FALSE(Wears("Brulo_papa", "Entity_head", "Head_Papa_Crown"));
  EntityPlayer::WearSaved(Require<PlayerController>("Brulo_papa"));
  RunFrames(2);
  EXPECT_TRUE(Wears("Brulo_papa", "Entity_head", "Head_Papa_Crown"));
  EXPECT_EQ(Slot("Brulo_papa", "Head_Papa_Crown")->local_scale(), Vec3(1));
}

// A dress put on in the dress-up room glides on, and the own outfit gives way only when it is there; one put on from
// a template replaces it at once.
TEST_F(ClothingTest, TheOwnOutfitGivesWayWhenTheGlidingDressArrives) {
  Open();
  // Zuna stands at x = -6 and the mother at x = 2, so the dress has about eight units to glide and
  // cannot be there after two frames.
  const Ref<Entity> dress = Made(EntityPart::Body, "Body_Mama_Party", "Zuna");
  Clothes("Brulo_mama")->PlaceCorrectEntity(dress);
  RunFrames(2);
  EXPECT_TRUE(ShowsOwnOutfit("Brulo_mama")) << "the dress is still on its way";
  RunSeconds(3);
  // Either switched off or fully transparent counts as gone. ShowsOwnOutfit would not do here, as
  // it is false in the middle of a fade too.
  EXPECT_FALSE(Slot("Brulo_mama", "a_0006")->active_in_scene() &&
               Slot("Brulo_mama", "a_0006")->Get<SpriteView>()->color().a > 0);
  EXPECT_TRUE(Slot("Brulo_mama", "BodyNaked")->active());
  EXPECT_EQ(Preferences::GetString("mamaBody"), "Body_Mama_Party");

  Clothes("Marvik")->PlaceCorrectEntityCLOUD(Made(EntityPart::Body, "Body_Marvik_Hero", "Marvik"));
  // Checked without running a frame: this call swaps the outfits at once, and it writes nothing to
  // the preferences, unlike PlaceCorrectEntity above.
  EXPECT_FALSE(Slot("Marvik", "a_0006")->active());
  EXPECT_FALSE(Preferences::Has("marvikBody"));
}

// Taken off before it has arrived, a dress stops gliding on, and the own outfit shows until the next one is there.
TEST_F(ClothingTest, ADressTakenOffOnItsWayLeavesTheOwnOutfit) {
  Open();
  const Ref<Entity> first = Made(EntityPart::Body, "Body_Zuna_Hero", "Marvik");
  const Ref<Entity> second = Made(EntityPart::Body, "Body_Zuna_Party", "Marvik");
  const Ref<EntityPlayer> girl = Clothes("Zuna");
  girl->PlaceCorrectEntity(first);
  // Five frames set the first dress moving but leave it well short of Zuna, four units from where
  // it was made.
  RunFrames(5);
  first->object().set_parent({});
  girl->TakeOff(first);
  girl->PlaceCorrectEntity(second);
  RunSeconds(3);
  EXPECT_FALSE(first->object().IsWithin(*RequireObject("Zuna")));
  // Three seconds are enough for the second dress to arrive, so a first one still gliding would be
  // there by now too.
  EXPECT_GT(Distance(first->object().xy(), Slot("Zuna", "Entity_body")->xy()), 1) << "it stopped gliding on";
  EXPECT_EQ(Slot("Zuna", "Entity_body")->GetAllBelow<Entity>().size(), 1u);
  EXPECT_TRUE(Wears("Zuna", "Entity_body", "Body_Zuna_Party"));
}

// The calls kept for older callers: a garment from its template, a glide to any place, and the question of a wish.
TEST_F(ClothingTest, AGarmentIsDroppedFromItsTemplateGlidesToAPlaceAndIsKnownAsAWish) {
  Open();
  const Ref<EntityPlayer> girl = Clothes("Zuna");
  girl->Start(girl->DropLoadedEntityCloud(EntityPlayer::GarmentTemplate(EntityPart::Body, "Body_Zuna_Sailor")));
  // Neither an empty template nor the call after it may disturb the garment that the line above
  // puts on.
  girl->Start(girl->DropLoadedEntityCloud({}));
  girl->LoadExistanceEntity();
  RunFrames(2);
  EXPECT_TRUE(Wears("Zuna", "Entity_body", "Body_Zuna_Sailor"));
  EXPECT_FALSE(ShowsOwnOutfit("Zuna"));
  EXPECT_THAT(logged(), Contains(HasSubstr("CANT LOAD ENTITY")));
  EXPECT_FALSE(Preferences::Has("zUnaBody"));

  const Ref<Entity> cap = Made(EntityPart::Head, "Head_Zuna_Cap", "Zuna");
  const Ref<SceneObject> place = Slot("Brulo_papa", "Entity_head");
  // Measured before the glide starts, as the base for the bounds below. Zuna and the father stand
  // 12 units apart, so after 0.2 seconds roughly 2.4 to 6 units may be left: well under way, but
  // no jump.
  const float away = Distance(cap->object().xy(), place->xy());
  girl->Start(EntityPlayer::PlaceEntity(&cap->object(), place));
  RunSeconds(0.2f);
  const float left = Distance(cap->object().xy(), place->xy());
  EXPECT_GT(left, 0.2f * away);
  EXPECT_LT(left, 0.5f * away);
  RunSeconds(3);
  EXPECT_LT(Distance(cap->object().xy(), place->xy()), 0.05f) << "there, as near as the father's breathing lets it";
  EXPECT_FALSE(cap->object().IsWithin(*place)) << "a glide moves, and fits nothing";

  EXPECT_FALSE(girl->CheckAmIWanThisEntity(cap));
  // The cap comes second, so the answer has to come from the whole list and not from its first
  // entry.
  girl->list_MyWantedEntities = {Made(EntityPart::Body, "Body_Zuna_Hero", "Zuna"), cap};
  EXPECT_TRUE(girl->CheckAmIWanThisEntity(cap));
  EXPECT_FALSE(girl->CheckAmIWanThisEntity(Made(EntityPart::Head, "Head_Zuna_Cap", "Zuna")))
      << "another cap of the same name is not the one wished for";
  EXPECT_FALSE(girl->CheckAmIWanThisEntity({}));
}

TEST_F(ClothingTest, HandAndLegGarmentsGoToThePawAndBothFeet) {
  Open();
  const Ref<SceneObject> paw = Slot("Zuna", "a_0013");
  // Read before anything is held, since a held garment's order is set relative to the paw's.
  const int paw_order = paw->Get<SpriteView>()->order();
  Clothes("Zuna")->PlaceCorrectEntityCLOUD(Made(EntityPart::Hand, "Hand_Flag", "Zuna"));
  Clothes("Marvik")->PlaceCorrectEntityWithoutSave(Made(EntityPart::Hand, "Hand_Flag", "Marvik"));
  // One garment with two shoes, leg1 and leg2, that go to separate slots. They are checked one by
  // one below, because no single slot holds the pair.
  const Ref<Entity> shoes = Made(EntityPart::Leg, "Leg_Sneakers", "Zuna");
  Clothes("Zuna")->PlaceCorrectEntityCLOUD(shoes);
  RunSeconds(3);
  Shot("clothing-hand-and-feet");

  EXPECT_TRUE(Wears("Zuna", "Entity_hand", "Hand_Flag"));
  const int held = Slot("Zuna", "Hand_Flag")->Get<SpriteView>()->order();
  EXPECT_EQ(held, paw_order + 1);
  // With both paws at order 10, Zuna's flag would get 11 and Marvik's 8, which puts his behind the
  // paw instead of in front of it.
  EXPECT_EQ(Slot("Marvik", "Hand_Flag")->Get<SpriteView>()->order(),
            Slot("Marvik", "a_0013")->Get<SpriteView>()->order() + 1 - 3)
      << "an ice cream's hold is three lower";

  EXPECT_TRUE(shoes->leg1->IsWithin(*Slot("Zuna", "Entity_leg1")));
  EXPECT_TRUE(shoes->leg2->IsWithin(*Slot("Zuna", "Entity_leg2")));
  EXPECT_LT(Distance(shoes->leg1->xy(), Slot("Zuna", "Entity_leg1")->xy()), 0.01f);
  EXPECT_LT(Distance(shoes->leg2->xy(), Slot("Zuna", "Entity_leg2")->xy()), 0.01f);
  EXPECT_FALSE(shoes->leg1->FindBelow("qq")->active());
  EXPECT_FALSE(shoes->leg2->FindBelow("qq")->active());
  EXPECT_GT(shoes->leg2->FindBelow("Shoe")->Get<SpriteView>()->order(),
            Slot("Zuna", "a_0003")->Get<SpriteView>()->order());
}

}  // namespace
