/*
 * Checks that the four family rigs offer the slots, draw orders, states and clips that the game's
 * code relies on. The fixture loads one rig as a template and fetches its Animator; the tests then
 * play states or set parameters, let time pass and compare the state's name. Parameters keep their
 * values within a test, so later steps often depend on flags set earlier.
 */
#include "app/game_catalog.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_view.h"
#include "support/game_test.h"

namespace {

// One rig to test: its template file, the name of its root object and the height at which its head
// slot should sit.
struct Member {
  const char *file, *name;
  float crown_height;
};

// Each of the four, alone in a scene, driven as the levels drive it.
class FamilyRigTest : public GameTest, public testing::WithParamInterface<Member> {
 protected:
  FamilyRigTest() {
    // The components must be registered before the scene is loaded, because the template is built
    // from them.
    app::RegisterAllLayers(catalog());
    LoadScene(fmt::format("objects: [{{template: cast/{}}}]", GetParam().file));
    rig = RequireObject(GetParam().name);
    animator = rig->Get<Animator>();
    // Fixed before the first frames, so that the timed checks start alike for each rig.
    animator->SetFloat("RandomOffset", 0);
    RunFrames();
  }

  Ref<SceneObject> Part(std::string_view name) const { return rig->FindBelow(name); }
  int Order(std::string_view name) const { return Part(name)->Get<SpriteView>()->order(); }
  // The result refers to a string that the animator keeps, so compare it before moving on.
  const std::string& StateAfter(float seconds) {
    RunSeconds(seconds);
    return animator->state();
  }
  // The type of the value picks the overload: true or false sets a flag and waits 0.6 s, a whole
  // number sets an int and waits just 0.1 s.
  const std::string& StateWith(const char* flag, bool value) {
    animator->SetBool(flag, value);
    return StateAfter(0.6f);
  }
  const std::string& StateWith(const char* number, int value) {
    animator->SetInt(number, value);
    return StateAfter(0.1f);
  }

  Ref<SceneObject> rig;
  Ref<Animator> animator;
};

TEST_P(FamilyRigTest, HasSlotsThatPutGarmentsInTheirPlace) {
  for (const char* slot : {"Entity_head", "Entity_body", "Entity_hand", "Entity_leg1", "Entity_leg2"}) {
    // Fitting overwrites the local position with the garment's offset.
    EXPECT_EQ(Part(slot)->local_position(), Vec3(0)) << slot;
  }
  EXPECT_NEAR(Part("Entity_head")->xy().y, GetParam().crown_height, 0.05f);
  EXPECT_FALSE(Part("BodyNaked")->active());

  // These are the orders at which things worn or held are drawn, counted from the rig's own
  // sprites. With head_sprite at 10, say, the hat would be at 16, and all that hangs below Head
  // would have to stay under it.
  const int hat = Order("head_sprite") + 6, dress = Order("a_0006") + 1, ice_cream = Order("a_0013") - 3;
  for (const Ref<SpriteView>& view : Part("Head")->GetAllBelow<SpriteView>()) {
    EXPECT_LT(view->order(), std::min(hat, ice_cream)) << view->object().name();
  }
  for (const char* covered : {"BodyNaked", "a_0001", "a_0003", "ArmFar"}) EXPECT_LT(Order(covered), dress) << covered;
  for (const char* over : {"ArmNear", "head_sprite"}) EXPECT_GT(Order(over), dress) << over;
  // Inactive sprites count too, such as the hidden BodyNaked.
  for (const Ref<SpriteView>& view : rig->GetAllBelow<SpriteView>(Among::All)) {
    EXPECT_THAT(view->order(), testing::AllOf(testing::Ge(0), testing::Lt(20))) << view->object().name();
  }
}

TEST_P(FamilyRigTest, HoldsAPlayedPoseUntilItWalksOff) {
  const struct {
    const char *pose, *flag, *moving, *stopped;
  } cases[] = {
      {"idle", "Walk", "walking", "idle"},
      {"idle", "Run", "running", "idle"},
      {"idle_sit", "SpecRun", "skipping", "idle"},
      {"spade_work", "Walk", "walking", "idle"},
      {"bag_idle_zUna", "BagWalk", "bag_walk", "bag_idle"},
      {"bag_idle_marvik", "BagWalk", "bag_walk", "bag_idle"},
      {"bag_idle_mama", "BagWalk", "bag_walk", "bag_idle"},
      {"bag_idle_papa", "BagWalk", "bag_walk", "bag_idle"},
  };
  for (const auto& each : cases) {
    animator->Play(each.pose);
    // Six seconds show that the pose does not run out by itself.
    EXPECT_EQ(StateAfter(6), each.pose);
    EXPECT_EQ(StateWith(each.flag, true), each.moving);
    // Stopping leads to the plain idle state and not back to the pose, so one who sat or dug ends
    // up standing.
    EXPECT_EQ(StateWith(each.flag, false), each.stopped);
  }
  // The last case ended in bag_idle, so the bag is still in view here; the walking clips below
  // must put it away.
  EXPECT_TRUE(Part("BagNear")->active());

  // The car trip moves the family by a clip of its own and sets no parameter.
  for (const char* gait : {"walk", "run_02"}) {
    animator->Play(gait);
    EXPECT_EQ(StateAfter(2), gait);
  }
  EXPECT_FALSE(Part("BagNear")->active());
}

TEST_P(FamilyRigTest, CheersOnceWhenPlayedAndOnAndOnWhenSet) {
  animator->Play("joy");
  // Played by name, the cheer is a single one: still going at 0.8 s and over by 1.8 s.
  EXPECT_EQ(StateAfter(0.8f), "joy");
  EXPECT_EQ(StateAfter(1), "idle");

  EXPECT_EQ(StateWith("Push", true), "push");
  EXPECT_EQ(StateWith("Walk", true), "push_walk");
  EXPECT_EQ(StateWith("Walk", false), "push");
  animator->SetBool("joy", true);
  EXPECT_EQ(StateAfter(5), "joy");

  animator->Play("bag_idle_mama");
  // The joy flag is still set, so the bag pose turns into its own cheer without further input.
  EXPECT_EQ(StateAfter(1), "bag_joy");
}

TEST_P(FamilyRigTest, TakesAPhotoAndTalksWithoutGettingUp) {
  EXPECT_EQ(StateWith("sitIdle", true), "sitting");
  animator->Play("photo");
  RunSeconds(1);
  EXPECT_TRUE(Part("PhotoCamera")->active());
  // sitIdle is still set, so the photo ends in sitting and not in standing.
  EXPECT_EQ(StateAfter(3), "sitting");
  EXPECT_FALSE(Part("PhotoCamera")->active());

  const Ref<SpriteView> mouth = Part("Mouth")->Get<SpriteView>();
  const Sprite shut = mouth->sprite();
  const auto is_open = [&] { return mouth->sprite() != shut; };
  animator->SetBool("IdleTalking", true);
  EXPECT_TRUE(RunUntil(is_open, 0.2f));
  // Talking moves the mouth's sprite alone and leaves the state as it is.
  EXPECT_EQ(StateAfter(1), "sitting");
  animator->SetBool("IdleTalking", false);
  // Gives the mouth time to shut before watching that it stays so.
  RunFrames(2);
  EXPECT_FALSE(RunUntil(is_open, 2));
}

TEST_P(FamilyRigTest, JumpsDoesEachTrickDivesAndSwims) {
  StateWith("Run", true);
  animator->Play("start_jump");
  // Dropping Run in the middle of the take-off must not cut the jump short.
  EXPECT_EQ(StateWith("Run", false), "start_jump");
  EXPECT_EQ(StateWith("flyState", 1), "rise");
  animator->SetInt("flyState", 3);
  animator->Play("top");
  EXPECT_EQ(StateWith("flyState", 2), "top");

  // The tricks are numbered from 11 in the order of this list, so trick_flip is 11 and trick_dance
  // 15.
  int id = 11;
  for (const char* trick : {"trick_flip", "trick_backflip", "trick_twirl", "trick_star", "trick_dance"}) {
    EXPECT_EQ(StateWith("Kulbits", id++), trick);
    // The contest takes no other swipe until it has seen the trick's state end.
    EXPECT_TRUE(RunUntil([&] { return animator->state() != trick; }, 1.5f));
    EXPECT_EQ(StateWith("Kulbits", -1), "fall");
  }

  const struct {
    int under, afloat;
    const char *swimming, *floating;
  } endings[] = {{1, 4, "swim", "float"}, {2, 5, "paddle", "float_wave"}};
  for (const auto& each : endings) {
    animator->Play("trick_flip");
    // After a trick, -1 leads to falling and -2 to diving; the number set next picks the way of
    // swimming, and the one after that the way of floating.
    EXPECT_EQ(StateWith("Kulbits", -2), "dive");
    EXPECT_EQ(StateWith("Kulbits", each.under), each.swimming);
    EXPECT_EQ(StateWith("Kulbits", each.afloat), each.floating);
  }
  // On the podium the numbers are still as the jump left them.
  animator->Play("idle");
  EXPECT_EQ(StateAfter(1), "idle");
}

TEST_P(FamilyRigTest, StrikesTheFinalPoseOnArriving) {
  animator->Play("zunnafinal");
  // Lets the played state take hold before the flag changes.
  RunFrames();
  EXPECT_EQ(StateWith("Walk", true), "zunnafinal");
  EXPECT_EQ(StateWith("Walk", false), "final");

  animator->Play("idle");
  // Here the flag is set before the run, so the pose must wait until the running stops.
  animator->SetBool("final", true);
  RunFrames();
  EXPECT_EQ(StateWith("Run", true), "running");
  EXPECT_EQ(StateWith("Run", false), "final");
  EXPECT_EQ(StateAfter(5), "final");
}

TEST_P(FamilyRigTest, HasTheVolleyballClipsAndARandomOffset) {
  const Ref<Skeleton> skeleton = rig->GetOrAdd<Skeleton>();
  for (const char* clip : {"Idle_0", "MapIdle1", "Volleyball", "Happy", "Sad"}) {
    // A clip that does not exist counts as 0 long and fails just like an empty one.
    EXPECT_GT(skeleton->Duration(clip).value_or(0), 0) << clip;
  }
  EXPECT_TRUE(animator->HasParameter("RandomOffset"));
}

TEST_P(FamilyRigTest, KeepsWhatItHoldsUpright) {
  constexpr float kMostTilt = 15;
  for (const char* state : {"idle", "walk", "run_02", "joy"}) {
    animator->Play(state);
    EXPECT_FALSE(
        RunUntil([&] { return std::abs(std::remainder(Part("Entity_hand")->angles().z, 360.f)) > kMostTilt; }, 1))
        << state;
  }
}

// The file name becomes the suffix of the test's name, so it must be unique and made of characters
// that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Cast, FamilyRigTest,
                         testing::Values(Member{"zuna", "Zuna", 2.88f}, Member{"marvik", "Marvik", 2.67f},
                                         Member{"mother", "Brulo_mama", 3.65f}, Member{"father", "Brulo_papa", 3.87f}),
                         [](const auto& each) { return each.param.file; });

}  // namespace
