/*
 * Builds small scenes from one shared drawing and checks what points, rays, pointer presses,
 * triggers and moving bodies do in them. Load places a camera and the test's objects in a scene,
 * queries go through Physics, and Feeler records the hooks that reach an object until Take fetches
 * them. The screen helpers need the camera, so a scene must be loaded before they are used.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes the hooks that reach its object.
class Feeler : public Component {
 public:
  void OnPointerDown() override { felt_.push_back("down"); }
  void OnPointerUp() override { felt_.push_back("up"); }
  void OnPointerOver() override {
    // The hook may come again while the pointer stays, so only the first "over" is noted until an
    // exit resets the flag.
    if (!std::exchange(over_, true)) felt_.push_back("over");
  }
  void OnPointerExit() override {
    over_ = false;
    felt_.push_back("exit");
  }
  void OnTriggerEnter(SceneObject& other) override {
    felt_.push_back(other.name());
    // The name is noted before the object goes, and the destruction happens inside the hook, while
    // the trigger is still being handled.
    if (other.name() == "Bomb") DestroyNow(Ref<SceneObject>(other));
  }

  // Hands over the notes and leaves the list empty, so a check sees only what came since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(felt_, {}); }

 private:
  std::vector<std::string> felt_;
  bool over_ = false;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    // Scenes can name only components that are in the catalog. In the drawing below, 100 units
    // make one world unit and y is turned over: the small rect's y from -110 to -90 becomes 0.9 to
    // 1.1.
    catalog().Add<Feeler>();
    // In the world: big from (0, 0) to (4, 4), small around (1, 1), area from (6, 0) to (8, 1).
    WriteFile("shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-960 -540 1920 1080">
      <rect id="big" y="-400" width="400" height="400"/>
      <rect id="small" x="90" y="-110" width="20" height="20"/>
      <rect id="area" x="600" y="-100" width="200" height="100" fill="none"/>
      <circle id="spot" cx="700" cy="0" r="5" fill="none"/></svg>)");
  }

  bool Load(const std::string& objects) {
    return LoadScene("drawing: shapes.svg\nobjects:\n- {name: Camera, components: {Camera: {}}}\n" + objects);
  }
  // An empty hit becomes "", so "" in an expectation means that nothing was hit.
  static std::string NameOf(const Hit& hit) { return hit ? hit.object()->name() : ""; }
  static std::string At(float x, float y) { return NameOf(Physics::At({x, y})); }
  static Vec2 OnScreen(Vec2 world) { return Camera::main()->WorldToScreen(world); }
};

TEST_F(PhysicsTest, ACollidersBoxComesFromItsPictureAnElementOrASize) {
  WriteFile("prop.yaml", "{drawing: shapes.svg, components: {BoxCollider: {element: area}}}");
  // With a picture of its own, an object ignores its children's. Without one it joins theirs,
  // leaving out inactive children and those with their own collider: the two small rects span x
  // 0.9 to 3.1 and y -0.1 to 1.1, doubled to 1.8 to 6.2 and -0.2 to 2.2, then mirrored to x -6.2
  // to -1.8. minSize only widens: 0.2 grows to 2 around the centre, while the height of 0.2 stays.
  const std::pair<std::string, Rect> cases[] = {
      {"sprite: big, components: {BoxCollider: {}}, children: [{sprite: big, at: [9, 9]}]", {0, 0, 4, 4}},
      {"sprite: small, components: {BoxCollider: {minSize: [2, 0.1]}}", {0, 0.9f, 2, 0.2f}},
      {"components: {BoxCollider: {}}, flip: true, scale: 2, children: [{sprite: small}, {sprite: small, at: [3, 0]},"
       " {sprite: big, active: false}, {sprite: big, components: {BoxCollider: {}}}]",
       {-6.2f, -0.2f, 4.4f, 2.4f}},
      {"at: spot, components: {BoxCollider: {element: area}}", {6, 0, 2, 1}},
      {"sprite: small, at: [0, 0], components: {BoxCollider: {element: area}}", {5, -1, 2, 1}},
      {"template: prop, at: [1, 1]", {7, 1, 2, 1}},
      {"at: [1, 1], components: {BoxCollider: {size: [2, 4], offset: [1, 0]}}", {1, -1, 2, 4}},
      {"components: {BoxCollider: {}}", {-0.5f, -0.5f, 1, 1}},
  };
  // An element's box moves along with its object: the small rect shifted from (1, 1) to (0, 0)
  // takes the area from (6, 0) to (5, -1). With neither picture, element nor size, the box is 1 by
  // 1 around the object.
  for (const auto& [keys, expected] : cases) {
    SCOPED_TRACE(keys);
    ASSERT_TRUE(Load("- {name: It, " + keys + "}"));
    const Rect bounds = Require<BoxCollider>("It")->WorldBounds();
    EXPECT_LT(Distance(bounds.min(), expected.min()) + Distance(bounds.max(), expected.max()), 0.05);
  }
  for (const std::string fields : {"element: nothing", "group: 32", "element: area, size: 1"}) {
    EXPECT_FALSE(Load("- {components: {BoxCollider: {" + fields + "}}}"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:4")));
  }
}

TEST_F(PhysicsTest, APointHitsWhatIsDrawnInFront) {
  ASSERT_TRUE(Load(R"(
- {name: Rig, components: {BoxCollider: {}}, children: [{sprite: big, order: 1}, {sprite: small, order: 9}]}
- {name: Door, sprite: big, order: 5, components: {BoxCollider: {group: 3}}}
- {name: Floor, components: {BoxCollider: {size: 30}}}
- {name: Mat, components: {BoxCollider: {size: 10}}}
- {name: Lane, sprite: big, order: 99, components: {BoxCollider: {trigger: true}}})"));
  // Rig has no picture itself and counts by its front child, so 9 beats Door's 5. Lane would be in
  // front of both, but a trigger isn't hit by a point.
  EXPECT_EQ(At(3, 3), "Rig");
  // The mask has one bit per group, so only Door in group 3 is considered.
  EXPECT_EQ(NameOf(Physics::At({3, 3}, 1 << 3)), "Door");
  Require<SpriteView>("Door")->set_order(10);
  EXPECT_EQ(At(3, 3), "Door");
  Require<BoxCollider>("Door")->set_enabled(false);
  RequireObject("Rig")->set_active(false);
  // Without pictures in play, Mat, from -5 to 5, wins over Floor, from -15 to 15; (9, 9) lies in
  // Floor alone.
  EXPECT_EQ(At(3, 3), "Mat");
  EXPECT_EQ(At(9, 9), "Floor");
  // Nothing lies at (20, 0), and asking an empty hit for a component gives an empty Ref.
  EXPECT_FALSE(Physics::At({20, 0}).Get<Feeler>());
}

TEST_F(PhysicsTest, TurnedAndShrunkCollidersAreHitOnlyWhereTheyAre) {
  ASSERT_TRUE(Load(R"(
- {name: Plank, angle: 45, scale: [1, 1, 0], components: {BoxCollider: {size: [6, 0.5]}}}
- {name: Gone, at: [9, 0], scale: 0, components: {BoxCollider: {minSize: 2}}})"));
  // The point is 2.12 from the centre along the plank, within its half length of 3; the next one
  // is 2.12 away across it, far beyond the half width of 0.25. Both lie inside the upright box
  // around the plank, and the flat z scale doesn't prevent a hit.
  EXPECT_EQ(At(1.5f, 1.5f), "Plank");
  EXPECT_EQ(At(1.5f, -1.5f), "");
  EXPECT_EQ(At(9, 0), "");
}

TEST_F(PhysicsTest, AMarginBeatsTheBackgroundButNotANearerNeighbour) {
  ASSERT_TRUE(Load(R"(
- {name: Table, sprite: big, components: {BoxCollider: {}}}
- {name: Left, sprite: small, order: 1, components: {BoxCollider: {minSize: 2}}}
- {name: Right, sprite: small, at: [1.6, 1], order: 2, components: {BoxCollider: {minSize: 2}}})"));
  EXPECT_EQ(At(1, 1), "Left");
  // Here the point is in both margins, Left's from 0 to 2 and Right's from 0.6 to 2.6. Left's
  // centre is 0.2 away in x and Right's 0.4, so Left wins despite its lower order; at 1.4 it is
  // the other way round.
  EXPECT_EQ(At(1.2f, 1.8f), "Left");
  EXPECT_EQ(At(1.4f, 1.8f), "Right");
  EXPECT_EQ(At(1, 3), "Table");
}

TEST_F(PhysicsTest, ARayHitsTheFirstColliderWithinItsLength) {
  ASSERT_TRUE(Load(R"(
- {name: Far, at: [8, 0], components: {BoxCollider: {}}}
- {name: Near, at: [4, 0], components: {BoxCollider: {}}}
- {name: Deep, at: [0, 5, 600], components: {BoxCollider: {}}})"));
  const Hit hit = Physics::Raycast({0, 0, 0}, {2, 0, 0}, 20);
  EXPECT_EQ(NameOf(hit), "Near");
  // The near face is at 4 - 0.5 = 3.5, which is also why the next ray, of length 3, falls short.
  EXPECT_FLOAT_EQ(hit.point.x, 3.5f);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 3)), "");
  // The slanted ray passes x = 4 while still at z = -4 and so misses Near; it reaches z = 0 at x =
  // 8, after about 11.3 units.
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0, -8}, {1, 0, 1}, 20)), "Far");
  EXPECT_EQ(NameOf(Physics::Raycast({8, 0, -10}, {0, 0, 1}, 500)), "Far");
  // Deep is 610 away from this start, beyond the length of 500. The last ray has neither direction
  // nor length and still finds it.
  EXPECT_EQ(NameOf(Physics::Raycast({0, 5, -10}, {0, 0, 1}, 500)), "");
  EXPECT_EQ(NameOf(Physics::Raycast({0, 5, 0}, {}, 0)), "Deep");
}

TEST_F(PhysicsTest, PointerHooksFollowThePress) {
  ASSERT_TRUE(Load("- {name: Button, sprite: big, components: {BoxCollider: {}, Feeler: {}}}"));
  const Ref<Feeler> button = Require<Feeler>("Button");
  const Vec2 inside = OnScreen({2, 2}), outside = OnScreen({-2, 2});
  Drag(inside, outside);
  RunFrames(2);
  // The release goes to the object that was pressed, even though the pointer has left it by then.
  // The drag the other way brings no "up", since the press began elsewhere.
  EXPECT_THAT(button->Take(), ElementsAre("down", "over", "exit", "up"));
  Drag(outside, inside);
  RunFrames(2);
  EXPECT_THAT(button->Take(), ElementsAre("over", "exit"));

  TouchDown(inside);
  button->Get<BoxCollider>()->set_enabled(false);
  TouchUp();
  // Switching the collider off in mid-press ends the hover with an exit, and the release is no
  // longer told.
  EXPECT_THAT(button->Take(), ElementsAre("down", "over", "exit"));
}

TEST_F(PhysicsTest, ATriggerNoticesEachArrivalOnce) {
  ASSERT_TRUE(Load(R"(
- {name: Lane, components: {BoxCollider: {trigger: true}, Feeler: {}}}
- {name: Coin, components: {BoxCollider: {trigger: true}}}
- {name: Bomb, at: [0, 5], components: {BoxCollider: {}}}
- {name: Car, at: [5, 0, 3], components: {BoxCollider: {}}})"));
  const auto move = [this](const char* name, float x) {
    RequireObject(name)->set_xy({x, 0});
    RunFrames(3);
    return Require<Feeler>("Lane")->Take();
  };
  // Both boxes are 1 wide, so they overlap when their centres are less than 1 apart: 1.1 is
  // outside, 0.9 inside. Car's z of 3 makes no difference, and Coin, which overlaps Lane from the
  // start, is never noted because it is a trigger itself.
  EXPECT_THAT(move("Car", 1.1f), IsEmpty());
  EXPECT_THAT(move("Car", 0.9f), ElementsAre("Car"));
  EXPECT_THAT(move("Bomb", 0), ElementsAre("Bomb"));
  // Car has stayed inside, so there is no second note, even with Bomb destroyed in between. It has
  // to leave, as at -2, to be noted again.
  EXPECT_THAT(move("Car", -0.9f), IsEmpty());
  EXPECT_THAT(move("Car", -2), IsEmpty());
  EXPECT_THAT(move("Car", 0), ElementsAre("Car"));
}

TEST_F(PhysicsTest, ABodyFallsSmoothlyInGameTimeAndLandsOnAFixedOne) {
  ASSERT_TRUE(Load(R"(
- {name: Ground, components: {BoxCollider: {size: [20, 1]}, Body: {kind: fixed}}}
- {name: Box, at: [0, 20, 2], components: {Body: {}}})"));
  const Ref<SceneObject> box = RequireObject("Box");
  RunSeconds(1);
  EXPECT_NEAR(box->xy().y, 20 - Body::kGravity / 2, 0.25);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = box->xy().y;
    RunFrames();
    // A fixed step lasts 0.02 s and a frame 1/60 s, so 12 frames hold only about 10 steps. A
    // position that changed only in steps would stand still in some frames; this one must move by
    // its speed in each.
    EXPECT_NEAR(box->xy().y - before, box->Get<Body>()->velocity().y * kFrame, 0.01);
  }
  Time::set_scale(0);
  const Vec3 held = box->position();
  RunSeconds(1);
  EXPECT_EQ(box->position(), held);
  Time::set_scale(1);
  RunSeconds(3);
  // The ground's top is at 0.5 and the box rests half its height above it, at 1. Its z of 2 is
  // kept although the ground lies at 0.
  EXPECT_LT(Distance(box->position(), Vec3(0, 1, 2)), 0.05);
}

TEST_F(PhysicsTest, ADiverSinksComesUpSwimsAndFloats) {
  ASSERT_TRUE(Load(R"(
- {name: Splash, active: false}
- {name: Sea, at: [0, -2], components: {Water: {splash: Splash}}}
- {name: Earlier, at: [5, -2], components: {Body: {}}})"));
  const Ref<SceneObject> diver = SceneObject::Create("Diver");
  diver->set_xy({10, 150});
  const Ref<Body> body = diver->Add<Body>();
  diver->Add<BoxCollider>();

  ASSERT_TRUE(RunUntil([&] { return diver->xy().y < -10; }, 7));
  // The inactive Splash object has been moved to the x where the diver went in.
  EXPECT_NEAR(RequireObject("Splash")->xy().x, 10, 0.01);
  ASSERT_TRUE(RunUntil([&] { return diver->xy().y > -2.5f; }, 7));

  const Vec2 side(0, -2.4f);
  // The exact comparison ends the loop because MoveTowards lands on its target precisely. While
  // the body is kinematic, the test places it itself, at 5 units a second.
  while (diver->xy() != side) {
    body->set_kind(Body::Kind::Kinematic);
    diver->set_xy(MoveTowards(diver->xy(), side, 5 * kFrame));
    RunFrames();
  }
  body->set_kind(Body::Kind::Dynamic);
  RunSeconds(6);
  // Let go at -2.4, the diver rises to the water's height of -2 and stays at x = 0.
  EXPECT_LT(Distance(diver->xy(), Vec2(0, -2)), 0.2);
  EXPECT_EQ(RequireObject("Earlier")->xy().x, 5);
  EXPECT_EQ(FindObjects([](const SceneObject& object) { return object.name() == "Splash"; }).size(), 1u);
}

}  // namespace
