/*
 * Loads one cast template at a time into a scene of its own and checks which state its animator
 * reaches and what its sprites show meanwhile. Bring fills the shared rig and animator, which
 * Part, StateAfter and StateWith read, so it has to run before them. The tests then set flags or
 * play states by name, let game time pass and compare the state reached. The loops call Bring
 * again on the same fixture, which points both fields at the new object.
 */
#include "app/game_catalog.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_view.h"
#include "support/game_test.h"

namespace {

// The guests and the taxi, each alone in a scene and driven as the levels drive it.
class GuestRigTest : public GameTest {
 protected:
  GuestRigTest() { app::RegisterAllLayers(catalog()); }

  // The file is a path under cast/ and the name is that of the object inside it; the two need not
  // match, as "guests/cat" holds "Cat_mama". The doubled braces come out of fmt::format as single
  // ones.
  void Bring(std::string_view file, std::string_view name) {
    LoadScene(fmt::format("objects: [{{template: cast/{}}}]", file));
    rig = RequireObject(name);
    animator = rig->GetBelow<Animator>();
    RunFrames();
  }
  Ref<SceneObject> Part(std::string_view name) const { return rig->FindBelow(name); }
  // The time adds to what has already run since the state was played. The result is a reference,
  // which the callers compare at once and don't keep over a further run.
  const std::string& StateAfter(float seconds) {
    RunSeconds(seconds);
    return animator->state();
  }
  // The flag stays set after the call, so successive calls build on one another. Half a second is
  // the time a transition is given to finish.
  const std::string& StateWith(const char* flag, bool value) {
    animator->SetBool(flag, value);
    return StateAfter(0.5f);
  }

  Ref<SceneObject> rig;
  Ref<Animator> animator;
};

TEST_F(GuestRigTest, EachGuestHasItsOwnHeadAndTalksAndWalks) {
  const std::pair<const char*, const char*> guests[] = {{"pig-porter", "Pig_papa"},
                                                        {"pig-grandfather", "Pig_grandpa"},
                                                        {"giraffe-mother", "Jiraffe_mama"},
                                                        {"giraffe-father", "Jiraffe_papa"},
                                                        {"giraffe-son", "Jiraffe_son"},
                                                        {"lion-grandfather", "Leo_grandpa"},
                                                        {"lion-son", "Leo_son"},
                                                        {"dog-grandfather", "Dog_grandpa"},
                                                        {"dog-grandmother", "Dog_grandma"},
                                                        {"dog-son", "Dog_son"},
                                                        {"cat", "Cat_mama"},
                                                        {"raccoon", "Racoon_papa"}};
  // Holds the heads met so far. Each guest is checked before its own head goes in, so a repeated
  // sprite fails at the second guest that uses it.
  std::vector<Sprite> heads;
  for (const auto& [file, name] : guests) {
    SCOPED_TRACE(file);
    Bring(fmt::format("guests/{}", file), name);
    const Sprite head = Part("Head")->Get<SpriteView>()->sprite();
    EXPECT_EQ(std::ranges::count(heads, head), 0);
    heads.push_back(head);
    for (const Ref<SpriteView>& view : rig->GetAllBelow<SpriteView>(Among::All)) {
      EXPECT_THAT(view->order(), testing::AllOf(testing::Ge(0), testing::Lt(20))) << view->object().name();
    }
    EXPECT_TRUE(animator->HasParameter("RandomOffset"));

    const Ref<SpriteView> mouth = Part("Mouth")->Get<SpriteView>();
    // Taken before the talking starts, as the picture that the mouth must return to at the end.
    const Sprite shut = mouth->sprite();
    animator->SetBool("IdleTalking", true);
    // Waits for a change instead of looking at a fixed moment, when a talking mouth might just be
    // showing the shut picture again.
    EXPECT_TRUE(RunUntil([&] { return mouth->sprite() != shut; }, 0.2f));
    EXPECT_EQ(StateWith("Walk", true), "walk");
    animator->SetBool("IdleTalking", false);
    EXPECT_EQ(StateWith("Walk", false), "idle");
    EXPECT_TRUE(mouth->sprite() == shut);
  }
}

TEST_F(GuestRigTest, ThePorterPushesAndTheRaccoonScoops) {
  Bring("guests/pig-porter", "Pig_papa");
  EXPECT_EQ(StateWith("Push", true), "push");
  // Push is still set here, so walking gives "push_walk", and ending the walk leads back to "push"
  // and not to "idle".
  EXPECT_EQ(StateWith("Walk", true), "push_walk");
  EXPECT_EQ(StateWith("Walk", false), "push");

  Bring("guests/raccoon", "Racoon_papa");
  animator->Play("spade_work");
  EXPECT_EQ(StateAfter(1), "spade_work");
  // Read three seconds after Play, one from the line above and two more; no flag is needed to end
  // the work.
  EXPECT_EQ(StateAfter(2), "idle");
}

TEST_F(GuestRigTest, ADolphinComesBackToIdleAfterEachMove) {
  for (const char* member : {"father", "mother", "daughter", "son"}) {
    SCOPED_TRACE(member);
    Bring(fmt::format("guests/dolphin-{}", member), fmt::format("Dolphin_{}", member));
    // The match looks for the somersault on the first child.
    EXPECT_EQ(rig->children().front()->name(), animator->object().name());
    animator->Play("Active");
    // Unlike the moves below, which are over 2.3 seconds after they begin, this state must still
    // be running after three.
    EXPECT_EQ(StateAfter(3), "Active");
    for (const char* move : {"Catch", "Fall", "прыжок"}) {
      animator->Play(move);
      EXPECT_EQ(StateAfter(0.3f), move);
      EXPECT_EQ(StateAfter(2), "Idle");
    }
    // The splash has an animator of its own, apart from the dolphin's. The spray must appear
    // within 0.1 seconds and be gone within one more, counted from when it appeared.
    Part("Splash")->Get<Animator>()->Play("волны");
    EXPECT_TRUE(RunUntil([&] { return Part("Spray")->active(); }, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return !Part("Spray")->active(); }, 1));
  }
}

TEST_F(GuestRigTest, TheTaxiDrivesOnWithItsRoofAndWindowUpWhateverElsePlays) {
  Bring("taxi", "blue car");
  // The states run one after another on the same taxi, so a part that one of them left switched
  // off or on would still show in the checks after the loop.
  for (const char* state :
       {"raise the roof", "raise the window", "blue car signal", "radio", "opening the bonnet", "windscreen wiper"}) {
    animator->Play(state);
    EXPECT_EQ(StateAfter(2.5f), "drive") << state;
  }
  EXPECT_TRUE(Part("Roof")->active() && Part("Window")->active());
  EXPECT_FALSE(Part("Honk")->active() || Part("Notes")->active());

  animator->Play("lower the roof");
  RunSeconds(2);
  EXPECT_FALSE(Part("Roof")->active());
  EXPECT_TRUE(Part("Window")->active());
}

}  // namespace
