#include "game/scenes/clothing/wish_draw.h"

#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Two children and three garments: a dress that both may wear, a hat for either, and a hat for the boy alone.
constexpr std::string_view kRoom = R"(
objects:
  - {name: Camera, components: {Camera: {}}}
  - {template: cast/zuna, at: [-3, -3]}
  - {template: cast/marvik, at: [3, -3]}
  - {template: cast/cloud, at: [0, 0]}
  - {name: Dress, components: {Entity: {forZuna: true, forMarvik: true, currentPart: Body}}}
  - {name: HatForBoth, components: {Entity: {forZuna: true, forMarvik: true, currentPart: Head}}}
  - {name: HatForTheBoy, components: {Entity: {forMarvik: true, currentPart: Head}}}
  - name: Organiser
    components:
      EntityController: {goCloud: cloud1_ctrlr_, cloudEntityPos: CloudEntityPos, list_allEntities: [Dress, HatForBoth, HatForTheBoy]}
)";

class WishDrawTest : public GameTest {
 protected:
  WishDrawTest() {
    AddScene("Room", kRoom);
    StartGame("Room");
    RunFrames();
  }
  static const std::vector<Ref<Entity>>& Wishes(std::string_view who) {
    return Require<EntityPlayer>(who)->list_MyWantedEntities;
  }
};

TEST_F(WishDrawTest, NobodyWishesForWhatAnotherWishesForAndAShortDrawIsLogged) {
  const std::vector<Ref<Entity>>& girl = Wishes("Zuna");
  const std::vector<Ref<Entity>>& boy = Wishes("Marvik");
  ASSERT_EQ(girl.size(), 2u);
  ASSERT_EQ(boy.size(), 2u);
  // The girl comes first: the only dress, and the only hat that she may wear.
  EXPECT_EQ(girl[0]->name(), "Dress");
  EXPECT_EQ(girl[1]->name(), "HatForBoth");
  EXPECT_FALSE(boy[0]) << "no dress is left for the boy";
  EXPECT_EQ(boy[1]->name(), "HatForTheBoy");
  EXPECT_THAT(logged(), Contains(HasSubstr("NO ONE RANDOM THING FOUND")));
  for (const Ref<Entity>& each : FindComponents<Entity>()) EXPECT_TRUE(each->reserved) << each->name();
}

TEST_F(WishDrawTest, TheCloudShowsOneCopyAtASizeForEachCharacter) {
  const struct {
    const char* who;
    float factor;
  } cases[] = {{"Zuna", 0.75f}, {"Marvik", 0.9f}, {"Brulo_mama", 0.55f}, {"Brulo_papa", 0.55f}, {"Pig_papa", 0.75f}};
  for (const auto& each : cases) EXPECT_EQ(EntityController::CloudFactor(each.who), each.factor) << each.who;

  const Ref<EntityController> organiser = EntityController::instance();
  organiser->CloudSetWantedEntity(Require<PlayerController>("Zuna"));
  RunSeconds(0.1f);
  organiser->CloudSetWantedEntity(Require<PlayerController>("Marvik"));
  RunSeconds(1.5f);
  EXPECT_FALSE(FindObject("CloudZuna", Among::All)) << "the girl's copy made way";
  const Ref<SceneObject> copy = RequireObject("CloudMarvik");
  EXPECT_TRUE(copy->active_in_scene()) << "shown once the cloud has opened";
  EXPECT_TRUE(copy->IsWithin(*RequireObject("CloudEntityPos")));
  EXPECT_NEAR(copy->scale().x, 0.9f, 1e-4f);
  // These garments have no templates: the copy keeps the boy's own look, and the boy himself wears nothing new.
  EXPECT_THAT(logged(), Contains(HasSubstr("CANT LOAD ENTITY")));
  EXPECT_TRUE(RequireObject("Marvik")->GetAllBelow<Entity>().empty());

  organiser->CloudHide();
  RunSeconds(1);
  EXPECT_FALSE(RequireObject("cloud1_ctrlr_", Among::All)->active());
}

}  // namespace
