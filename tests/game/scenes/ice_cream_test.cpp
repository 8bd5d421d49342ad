/*
 * Drives the shop of Scene12 one stage at a time: drawing an order, limiting what can be touched,
 * lighting lamps, and placing a tapped or dragged part. Open starts the scene and stops its
 * script, Arm sets the wanted part and tap control, and a tap then places a copy and closes the
 * stage. The steps share shop_, above all its currentOrder, gameEasy and partsLeft. A decoration
 * needs a served cone first, because its places lie on the cone. Some tests run against both
 * Scene12 and Scene12Old, which differ in whether the tap or the order decides.
 */
#include "engine/core/content.h"
#include "engine/graphics/sprite_view.h"
#include "game/prelude.h"
#include "game/scenes/scene12/ice_cream_shop.h"
#include "game/scenes/scene12/older_shop.h"
#include "game/toolkit/animator_events.h"
#include "game/toolkit/drag/drag_piece.h"
#include "game/toolkit/drag/drop_target.h"
#include "support/game_test.h"

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Tries the values 0 to 15 until one has the given name. An unknown name throws, so a misspelling
// in a test cannot pass as some other ingredient.
IngredientType Type(std::string_view name) {
  for (int value = 0; value < 16; ++value) {
    if (EnumName(IngredientType(value)) == name) return IngredientType(value);
  }
  throw std::invalid_argument(std::string(name));
}

// Finds active lamps; one that is switched off has to be looked up with Among::All, as the lamp
// test does.
Color LampOf(std::string_view lamp) { return Require<SpriteView>(lamp)->color(); }

// The shop as it is shipped, with its script stopped, so that a test arms the controls itself. `controller` is the
// class that the scene carries.
class ShopTest : public GameTest {
 protected:
  void Open(std::string_view controller = "Scene12") {
    if (controller != "Scene12") {
      std::string scene = Content::Read("scenes/ice_cream/Scene12.yaml").value();
      // Swaps the class name in the shipped scene's text. The 14 characters replaced are six
      // blanks and "Scene12:", so the indentation must stay in step with the file; if the text is
      // not found, replace throws.
      scene.replace(scene.find("      Scene12:"), 14, fmt::format("      {}:", controller));
      // Must be written before StartGame, which loads the scene.
      WriteFile("scenes/ice_cream/Scene12.yaml", scene);
    }
    StartGame("Scene12");
    RunFrames(2);
    // The same lookup serves Scene12Old, so the tests reach either controller through a Scene12
    // reference.
    shop_ = FindComponent<Scene12>();
    // Deactivating the controller's object ends its script; it runs its frames again once back.
    shop_->object().set_active(false);
    shop_->object().set_active(true);
    Camera::main()->set_size(3.5f);
    RunFrames();
  }

  // Arms tap control for a stage, as the shop's turn does.
  void Arm(IngredientBaseType group, std::string_view wanted, std::string name_part, std::string target = "") {
    shop_->currentOrder.currentIngredientBaseType = group;
    shop_->currentOrder.currentTargetIngredientType = Type(wanted);
    // The 1 is the number of parts the stage waits for: partsLeft stays at 1 after a failed tap
    // and falls to 0 when a part is accepted, which also clears gameEasy.
    shop_->OverrideParamsEasy(1, true, std::move(name_part), std::move(target));
  }

  void TapAndSettle(std::string_view item) {
    Tap(item);
    RunFrames(2);
  }

  // Runs the whole cone stage and gives the cone it left in the order. The result is empty if none
  // was served, so callers assert it before going on.
  Ref<SceneObject> ServeCone(std::string_view cone) {
    Arm(IngredientBaseType::rojok, cone, "rojok", "PodstavkaTrain");
    TapAndSettle(cone);
    RunSeconds(1.5f);
    return shop_->currentOrder.currentRojok;
  }

  // Counts lines equal to the whole text, not lines that merely contain it.
  int Logged(std::string_view line) const { return static_cast<int>(std::ranges::count(logged(), std::string(line))); }

  Ref<Scene12> shop_;
};

// The draw takes each list's own length, so a short syrup list is still drawn whole and never overrun.
TEST_F(ShopTest, AnOrderDrawsEachPartFromItsOwnListAndAnyEntryMayComeUp) {
  Open();
  shop_->list_syrup.resize(2);
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < 400; ++draw) {
    const OrderParams order = shop_->GenerateOrder();
    for (const Ingredient* part : {&order.rojok, &order.iceCream, &order.syrup, &order.finery}) {
      ++drawn[std::string(EnumName(part->ingredientType))];
    }
    EXPECT_EQ(order.bcIcecreamPlace, Require<BoxCollider>("IceCreamPlace"));
  }
  // Four cones, four ice creams, two syrups and four decorations make 14.
  EXPECT_EQ(drawn.size(), 14) << "the four cones, ice creams and decorations, and the first two syrups";
  EXPECT_EQ(drawn.count("syrup_Strawberry") + drawn.count("syrup_Creamy"), 0);
  // In 400 draws an entry of a four-part list comes up about 100 times and one of the two syrups
  // about 200 times, so 40 leaves wide room for chance while still catching an entry that is
  // hardly drawn.
  for (const auto& [type, times] : drawn) EXPECT_GT(times, 40) << type;
}

TEST_F(ShopTest, OnlyTheStagesPartCanBeTouched) {
  Open();
  const bool place_before = Require<BoxCollider>("IceCreamPlace")->enabled();
  // Set first, because TurnOffOtherItems takes the stage from the current order.
  shop_->currentOrder.currentIngredientBaseType = IngredientBaseType::syrup;
  shop_->TurnOffOtherItems();
  for (const char* item : {"rojok_BigVaffle", "icecream_Cherry", "finery_Lime", "syrup_Kiwi", "syrup_Creamy"}) {
    EXPECT_EQ(IsTarget(item), std::string_view(item).starts_with("syrup")) << item;
  }
  EXPECT_EQ(Require<BoxCollider>("IceCreamPlace")->enabled(), place_before) << "the place keeps its own state";
}

TEST(IceCreamColours, EachIceCreamAndSyrupHasItsTintAndNothingElseDoes) {
  const std::map<std::string_view, std::array<int, 3>> ice_creams{{"icecream_Chocolade", {127, 97, 81}},
                                                                  {"icecream_Cherry", {174, 43, 43}},
                                                                  {"icecream_Orange", {247, 151, 28}},
                                                                  {"icecream_Creamy", {252, 242, 162}}};
  const std::map<std::string_view, std::array<int, 3>> syrups{{"syrup_Chocolade", {157, 118, 97}},
                                                              {"syrup_Kiwi", {121, 204, 0}},
                                                              {"syrup_Strawberry", {240, 64, 80}},
                                                              {"syrup_Creamy", {247, 247, 141}}};
  for (int value = 0; value < 16; ++value) {
    const IngredientType type{value};
    const std::string_view name = EnumName(type);
    // Both functions are tried with all sixteen values. For syrup_Kiwi the first must give
    // nothing, as the ice-cream table has no such row, and the second must give 121, 204, 0.
    for (const auto& [table, colour] : {std::pair{&ice_creams, IceCreamColor(type)}, {&syrups, SyrupColor(type)}}) {
      const auto row = table->find(name);
      // An assertion rather than an expectation: past it, a colour implies a row, so the next line
      // can read the row.
      ASSERT_EQ(colour.has_value(), row != table->end()) << name;
      if (colour) EXPECT_EQ(*colour, Color::Bytes(row->second[0], row->second[1], row->second[2])) << name;
    }
  }
}

TEST_F(ShopTest, AConeFindsItsLayersAndAPlaceForEachDecoration) {
  Open();
  const Ref<SceneObject> cone = ServeCone("rojok_BigChockolade");
  ASSERT_TRUE(cone);
  const Ref<Scene12_Ingredient> kind = cone->Get<Scene12_Ingredient>();
  EXPECT_EQ(kind->spriteCurRojok->object().name(), "iceCream");
  EXPECT_EQ(kind->spriteCurSyrup->object().name(), "Sirop");
  // One colour serves both checks below, so the two layers have to start out alike.
  const Color before = kind->spriteCurRojok->color();
  kind->SetRojokIceCreamColor(IngredientType::syrup_Kiwi);
  kind->SetRojokSiropColor(IngredientType::icecream_Orange);
  EXPECT_EQ(kind->spriteCurRojok->color(), before) << "a syrup does not tint the ice cream";
  EXPECT_EQ(kind->spriteCurSyrup->color(), before) << "nor an ice cream the syrup";

  for (const auto& [decoration, place] : {std::pair{"finery_Cherry", "FineryPos_cherry"},
                                          {"finery_Lime", "FineryPos_lemon"},
                                          {"finery_SugarStars", "FineryPos_star"},
                                          {"finery_Umbrella", "FineryPos_umbrella"}}) {
    // The place cannot be worked out from the item's name: finery_Lime belongs at FineryPos_lemon.
    const Ref<SceneObject> anchor = kind->GetFineryPos(*Require<DragGame_Child>(decoration));
    ASSERT_TRUE(anchor) << decoration;
    EXPECT_EQ(anchor->name(), place);
  }
  EXPECT_FALSE(kind->GetFineryPos(*Require<DragGame_Child>("syrup_Kiwi")));
}

TEST_F(ShopTest, TheLampsOfAPartAreRedButTheChosenOnesAndInactiveLampsKeepTheirColour) {
  Open();
  // Turns the four levers green, so that a red one afterwards shows that IndicatorOn changed it.
  // The creamy lamp is switched off in between and must therefore stay green.
  Scene12::AllInicatorOn("Lever");
  FindObject("Lever_icecream_Creamy")->set_active(false);
  std::vector<Ref<SpriteView>> scratch;
  Scene12::IndicatorOn(IngredientType::icecream_Cherry, scratch, "Lever");
  EXPECT_EQ(LampOf("Lever_icecream_Cherry"), kGreen);
  EXPECT_EQ(LampOf("Lever_icecream_Chocolade"), kRed);
  EXPECT_EQ(LampOf("Lever_icecream_Orange"), kRed);
  EXPECT_EQ(Require<SpriteView>("Lever_icecream_Creamy", Among::All)->color(), kGreen);
  EXPECT_TRUE(scratch.empty());
  EXPECT_EQ(LampOf("Indicator_syrup_Kiwi"), kRed) << "the syrup lamps are apart";
}

// The shop follows the child's choice; the older controller serves the wish whatever was tapped.
struct Controller {
  // Serves as the class name written into the scene and as the ending of the test's name, so it
  // has to be fit for both.
  std::string_view name;
  bool tap_chooses;
  // Lets GoogleTest print the controller's name instead of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const Controller& each) { return out << each.name; }
};

class ControllerTest : public ShopTest, public testing::WithParamInterface<Controller> {};
INSTANTIATE_TEST_SUITE_P(, ControllerTest,
                         testing::Values(Controller{"Scene12", true}, Controller{"Scene12Old", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ControllerTest, TappingAnotherIceCreamLightsAndServesTheTappedOneOnlyInTheShop) {
  Open(GetParam().name);
  Arm(IngredientBaseType::icecream, "icecream_Cherry", "icecream");
  // With the levers green beforehand, a red chocolate lamp at the end proves that the tap reset
  // the others.
  Scene12::AllInicatorOn("Lever");
  Tap("icecream_Orange");
  // A second tap in the next frame finds the control ending.
  RunFrames();
  Tap("icecream_Chocolade");
  RunFrames(2);
  // The order wants cherry and the tap is on orange: Scene12 takes orange over as its target,
  // while Scene12Old keeps to cherry.
  const std::string_view served = GetParam().tap_chooses ? "icecream_Orange" : "icecream_Cherry";
  EXPECT_EQ(EnumName(shop_->currentOrder.currentTargetIngredientType), served);
  EXPECT_EQ(LampOf(fmt::format("Lever_{}", served)), kGreen);
  EXPECT_EQ(LampOf("Lever_icecream_Chocolade"), kRed) << "the second tap was not taken";
  EXPECT_FALSE(shop_->gameEasy);
  EXPECT_EQ(shop_->partsLeft, 0);
  // Two taps, but one part accepted.
  EXPECT_EQ(Logged("OnDropCorrectMet!!"), 1);
}

TEST_P(ControllerTest, ADecorationGoesToThePlaceOfTheWantedOneWhicheverIsTapped) {
  Open(GetParam().name);
  const Ref<SceneObject> cone = ServeCone("rojok_SmallVaffle");
  ASSERT_TRUE(cone);
  EXPECT_EQ(cone->parent()->name(), "PodstavkaTrain");
  // The older controller looks for the tag, so the place is renamed to show which it reads.
  const Ref<SceneObject> place = cone->FindBelow("FineryPos_finery_Umbrella");
  // The reference to the place stays good after the renaming, so the checks below work for both
  // controllers.
  if (!GetParam().tap_chooses) place->set_name("Renamed");
  Arm(IngredientBaseType::finery, "finery_Umbrella", "finery", "FineryPos_finery_Umbrella");
  TapAndSettle("finery_Cherry");
  // The copy keeps the name of the tapped cherry though it hangs at the umbrella's place. It
  // belongs to the place two frames after the tap, before it has had time to glide there.
  const Ref<SceneObject> cherry = place->FindBelow("finery_Cherry");
  ASSERT_TRUE(cherry);
  EXPECT_EQ(cherry->tag(), "duplicate");
  RunSeconds(2);
  EXPECT_LT(Distance(cherry->xy(), place->xy()), 0.01f);
  shop_->SwitchLayerIceCream();
  // The "duplicate" tag marks a copy until SwitchLayerIceCream clears it.
  EXPECT_EQ(cherry->tag(), "Untagged");
}

TEST_P(ControllerTest, OnlyTheShopShowsACloudPictureMadeWhileTheCloudWasShut) {
  Open(GetParam().name);
  shop_->goCloud->set_active(false);
  shop_->CloudSetWantedEntity(Template::Load("Scene12/finery_Lime"));
  // Looks among inactive objects too, since the cloud has just been shut.
  const Ref<SceneObject> picture = FindObject("CloudEntityPos", Among::All)->FindBelow("finery_Lime");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->active());
  RunSeconds(1);
  EXPECT_EQ(picture->active(), GetParam().tap_chooses) << "the cloud's opening reaches only the shop";
}

// What a copy needs, its template and its goal, may be missing: the tap is logged with the name, and the stage
// waits for another.
TEST_F(ShopTest, AMissingTemplateOrGoalLeavesTheStageOpen) {
  Open();
  Arm(IngredientBaseType::rojok, "rojok_SmallVaffle", "rojok", "PodstavkaTrain");
  // The new name still contains "rojok", so the tap is taken, but no template goes by it.
  FindObject("rojok_BigVaffle")->set_name("rojok_Unknown");
  TapAndSettle("rojok_Unknown");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Scene12/rojok_Unknown")));
  EXPECT_TRUE(shop_->gameEasy);
  EXPECT_EQ(shop_->partsLeft, 1);

  FindObject("PodstavkaTrain")->set_name("Elsewhere");
  TapAndSettle("rojok_SmallVaffle");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("there is no PodstavkaTrain")));
  EXPECT_EQ(shop_->partsLeft, 1);
  EXPECT_TRUE(FindTagged("duplicate").empty()) << "no copy is left lying about";

  FindObject("Elsewhere")->set_name("PodstavkaTrain");
  // The goal has its name back and the stage was never armed again: the two failed taps left it
  // ready for this one.
  TapAndSettle("rojok_SmallVaffle");
  EXPECT_FALSE(shop_->gameEasy);
  EXPECT_EQ(shop_->currentOrder.currentRojok->name(), "rojok_SmallVaffle");
}

// The shop never drags, but its drag control works: a copy follows the finger; on the wrong target it glides home
// and vanishes, and on the right one it stays.
TEST_F(ShopTest, TheDragControlPlacesOnlyTheTargetIngredient) {
  Open();
  const Ref<SceneObject> holder = FindObject("PodstavkaTrain");
  // The shop's holder gets a collider and a DragGame_Parent here, so that a dragged copy has
  // something to be dropped on.
  holder->Add<BoxCollider>()->set_size(Vec2(1.2f, 1.2f));
  holder->Add<DragGame_Parent>();
  int finished = 0;
  Scene12::OnGameFinished += {shop_, [&] { ++finished; }};
  shop_->currentOrder.currentIngredientBaseType = IngredientBaseType::rojok;
  shop_->currentOrder.currentTargetIngredientType = IngredientType::rojok_SmallVaffle;
  // Starts drag control, whose running state is the field game, where tap control has gameEasy.
  shop_->OverrideParams(1, true, "rojok");

  Drag("rojok_BigVaffle", "PodstavkaTrain");
  RunFrames();
  EXPECT_EQ(Logged("FALSE"), 1);
  EXPECT_EQ(shop_->partsLeft, 1);
  // Time for the refused copy to glide home. The stage remains open, so the next drag needs no new
  // arming.
  RunSeconds(2);
  EXPECT_TRUE(FindTagged("duplicate").empty()) << "the copy went home and vanished";

  Drag("rojok_SmallVaffle", "PodstavkaTrain");
  RunFrames(2);
  EXPECT_EQ(Logged("TRUE"), 1);
  EXPECT_FALSE(shop_->game);
  // OnGameFinished must come once, for the accepted cone, and not for the refused one.
  EXPECT_EQ(finished, 1);
  const Ref<SceneObject> cone = shop_->currentOrder.currentRojok;
  ASSERT_TRUE(cone);
  EXPECT_EQ(cone->parent(), holder);
  EXPECT_TRUE(cone->Get<DragGame_Child>()->placed);
}

}  // namespace
