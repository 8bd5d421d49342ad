/*
 * Loads small scenes whose components write each hook they receive into one shared list, then
 * compares that list with the expected order of creation, frame phases and destruction. Further
 * cases cover a hook that fails, the lookups, and the placing of objects under a scaled or turned
 * parent. The list keeps growing, so a test clears it before the part that it wants to see alone.
 */
#include "engine/animation/tweens.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all Noters and longer-lived than a test, so the fixture's constructor empties it.
std::vector<std::string> heard;

// Writes down each hook it is called in, with its object's name.
class Noter : public Component {
 public:
  static void Describe(Schema<Noter>& schema) { schema.Field("friend", &Noter::friend_); }

  void Note(std::string_view hook) const { heard.push_back(fmt::format("{}.{}", name(), hook)); }
  void OnCreated() override { Note("Created"); }
  void OnEnabled() override { Note("Enabled"); }
  void OnFirstFrame() override { Note("FirstFrame"); }
  void OnFixedStep() override { Note("FixedStep"); }
  void OnFrame() override {
    Note("Frame");
    // Only once after the friend has gone, so that one frame logs one fault.
    if (std::exchange(friend_was_set_, static_cast<bool>(friend_))) friend_->Note("Frame (through a friend)");
  }
  void OnLateFrame() override { Note("LateFrame"); }
  void OnRendered() override { Note("Rendered"); }
  void OnDestroyed() override { Note("Destroyed"); }

  Ref<Noter> friend_;
  // Holds whether the friend was there in the previous frame. The first frame therefore only
  // stores true; the frame after the friend's destruction still finds true, uses the empty Ref and
  // fails; the one after that finds false and passes.
  bool friend_was_set_ = false;
};

// The same, but ahead of all others.
class EarlyNoter : public Noter {
 public:
  static void Describe(Schema<EarlyNoter>& schema) {
    // Inherit brings in the "friend" field, so scenes can set it here too.
    schema.Inherit<Noter>();
    schema.ExecutionOrder(-1);
  }
};

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() {
    catalog().Add<Noter, EarlyNoter>();
    heard.clear();
  }
};

TEST_F(LifecycleTest, CreationRunsInFileOrderAfterTheExecutionOrderAndForAnInactiveObjectWhenItIsFirstActive) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: A, components: {Noter: {}}}
  - {name: B, components: {EarlyNoter: {}}}
  - {name: C, active: false, components: {Noter: {}}}
  - {name: D, children: [{name: E, components: {Noter: {}}}]}
)"));
  // Each object gets both hooks before the next one's turn, all within LoadScene.
  EXPECT_THAT(heard, ElementsAre("B.Created", "B.Enabled", "A.Created", "A.Enabled", "E.Created", "E.Enabled"));
  heard.clear();
  // C is inactive, so a lookup without Among::All wouldn't find it. Its hooks run inside
  // set_active, with no frame needed.
  FindObject("C", Among::All)->set_active(true);
  EXPECT_THAT(heard, ElementsAre("C.Created", "C.Enabled"));
}

TEST_F(LifecycleTest, AFrameRunsItsHooksInOrderAndDestroysLast) {
  ASSERT_TRUE(LoadScene("objects: [{name: A, components: {Noter: {}}}]"));
  const Ref<SceneObject> a = FindObject("A");
  heard.clear();
  RunFrames();
  // One frame of 1/60 s is shorter than a fixed step, so no FixedStep is heard yet.
  EXPECT_THAT(heard, ElementsAre("A.FirstFrame", "A.Frame", "A.LateFrame", "A.Rendered"));

  heard.clear();
  tween::MoveX(a, 1, 1).OnUpdate([] { heard.push_back("tween"); });
  a->Get<Noter>()->CallLater(0, [] { heard.push_back("call"); });
  // Only marks the object: it still goes through the whole next frame, with its delayed call and
  // its tween, and is destroyed after Rendered. The Ref is empty from then on.
  Destroy(a);
  // The second frame, at 2/60 s, holds the first fixed step, at 0.02 s.
  RunFrames();
  EXPECT_THAT(heard,
              ElementsAre("A.FixedStep", "A.Frame", "call", "tween", "A.LateFrame", "A.Rendered", "A.Destroyed"));
  EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, AHookThatUsesAnEmptyRefIsLoggedWithItsObjectAndTheFrameGoesOn) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: A, components: {Noter: {friend: B}}}
  - {name: B, components: {Noter: {}}}
  - {name: C, components: {Noter: {}}}
)"));
  // This frame lets A see its friend once; without it the flag would be false and A wouldn't touch
  // the empty Ref.
  RunFrames();
  DestroyNow(FindObject("B"));
  heard.clear();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Noter::OnFrame on \"A\""), HasSubstr("destroyed"))));
  // The failure ends only A's OnFrame. Later objects and A's own later hooks still run.
  EXPECT_THAT(heard, testing::Contains("C.LateFrame"));
  EXPECT_THAT(heard, testing::Contains("A.LateFrame"));

  // An empty one may be destroyed, and as a parent it means none.
  const Ref<SceneObject> none;
  Destroy(none);
  DestroyNow(none);
  const Ref<SceneObject> c = FindObject("C");
  c->set_parent(FindObject("A"));
  c->set_parent(none);
  EXPECT_FALSE(c->parent());
  RunFrames();
}

TEST_F(LifecycleTest, LookupsFindByNameTagAndType) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: A, tag: pet, components: {Noter: {}}}
  - {name: B, active: false, components: {EarlyNoter: {}}}
  - {name: C, tag: pet, children: [{name: A, components: {EarlyNoter: {}}}]}
)"));
  EXPECT_EQ(FindObject("A"), FindObject("A")->scene()->root().FindBelow("A"));
  // Two objects are called A. A search by name finds the one at the top first, while FindBelow
  // looks only under C.
  EXPECT_EQ(FindObject("C")->FindBelow("A")->parent(), FindObject("C"));
  EXPECT_THAT(FindTagged("pet"), ElementsAre(FindObject("A"), FindObject("C")));
  // A component also counts as its base type: the active ones are A's Noter and the EarlyNoter
  // below C, and All adds the inactive B.
  EXPECT_EQ(FindComponents<Noter>().size(), 2);
  EXPECT_EQ(FindComponents<Noter>(Among::All).size(), 3);
  EXPECT_EQ(&FindComponent<EarlyNoter>()->object(), FindObject("C")->FindBelow("A").get());
  EXPECT_THROW(RequireObject("Nobody"), std::exception);
  // The search stops at the first A, which has a plain Noter, and doesn't go on to the A below C.
  EXPECT_THROW(Require<EarlyNoter>("A"), std::exception);
}

TEST_F(LifecycleTest, AFlatOrTurnedParentKeepsItsChildrenWhereTheyAreWhenTheyMove) {
  const Ref<SceneObject> parent = SceneObject::Create("Flat"), child = SceneObject::Create("Child");
  parent->set_position(Vec3(2, 1, 0));
  parent->set_local_scale(Vec3(2, 2, 0));
  parent->set_local_angles(Vec3(0, 180, 0));
  child->set_position(Vec3(5, 3, 0));
  child->set_parent(parent);
  EXPECT_NEAR(child->position().x, 5, 1e-4f);
  EXPECT_NEAR(child->position().y, 3, 1e-4f);
  // (5 - 2) / 2 = 1.5, negated by the half turn; y is (3 - 1) / 2 = 1. The z scale of 0 can't be
  // divided by, so it must not spoil x and y.
  EXPECT_NEAR(child->local_position().x, -1.5f, 1e-4f);  // facing left mirrors x
  EXPECT_NEAR(child->local_position().y, 1, 1e-4f);
  child->set_parent({});
  EXPECT_NEAR(child->position().x, 5, 1e-4f);
  EXPECT_NEAR(child->position().y, 3, 1e-4f);

  // Moving towards a point lands on it exactly, and an interpolation never overshoots.
  Vec2 at(0.1f, 0.2f);
  // The way is about 8.5 long, or 24 steps of 0.37; the last, shorter step must hit the target
  // exactly for the loop to end early.
  for (int step = 0; step < 100 && at != Vec2(3.3f, -7.7f); ++step) at = MoveTowards(at, Vec2(3.3f, -7.7f), 0.37f);
  EXPECT_EQ(at, Vec2(3.3f, -7.7f));
  EXPECT_EQ(MoveTowards(0.3f, 1.1f, 5), 1.1f);
  // The fraction is clamped to 0 to 1, so 1.5 gives the end and -1 the start.
  EXPECT_EQ(Lerp(0.3f, 1.1f, 1.5f), 1.1f);
  EXPECT_EQ(Lerp(Vec2(0.3f), Vec2(1.1f), -1), Vec2(0.3f));
}

}  // namespace
