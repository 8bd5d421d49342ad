/*
 * Runs small scenes written as text and checks how toolkit components move, sort and animate their
 * objects. Each test gives its objects to StartWith, which sets them beside a camera with a
 * controller, then lets the game run before it looks at positions, orders or animator states. A
 * change made by a test shows only after such a run, so the waits belong to what is being checked.
 */
#include "game/prelude.h"
#include "game/toolkit/animator_events.h"
#include "game/toolkit/depth_sorting.h"
#include "support/game_test.h"

namespace {

class ScenePartsTest : public GameTest {
 protected:
  // With a camera that has a controller.
  void StartWith(std::string_view objects) {
    // The objects are pasted right behind the camera's closing brace, so a list that is not empty
    // must begin with a line break. Doubled braces are needed in the format string alone; the
    // pasted text keeps single ones.
    AddScene("Yard", fmt::format("drawing: cast/buttons.svg\nobjects:\n"
                                 "  - {{name: Eye, components: {{Camera: {{}}, CameraController: {{}}}}}}{}",
                                 objects));
    StartGame("Yard");
    RunFrames();
  }
};

TEST_F(ScenePartsTest, TheCameraEasesOnlyWhileAllowed) {
  StartWith("");
  const Ref<CameraController> controller = CameraController::instance();
  controller->EaseTo({4, 0}, 3);
  RunSeconds(0.5f);
  controller->AllowMove(false);
  RunSeconds(1);
  // Half a second of easing covers 2.55 of the 4 units, and the second spent disallowed must add
  // nothing. The move stays pending meanwhile, so the controller still reports one.
  EXPECT_NEAR(controller->object().xy().x, 2.55f, 0.02f);
  EXPECT_NEAR(Camera::main()->size(), 3.87f, 0.02f);
  EXPECT_TRUE(controller->IsCameraInMoveNow());

  controller->AllowMove(true);
  RunSeconds(2);
  EXPECT_FALSE(controller->IsCameraInMoveNow());
}

TEST_F(ScenePartsTest, AFollowedObjectGoesBeforeThePointAndFreezesTheCameraWhenItDies) {
  StartWith("\n  - {name: Ball, at: [0, 5]}");
  const Ref<CameraController> controller = CameraController::instance();
  controller->SetFollow(RequireObject("Ball"));
  controller->EaseTo({9, 0}, 3, 100);
  RunFrames();
  controller->StopFollow();
  RunFrames();
  // The ball at (0, 5) wins over the eased point (9, 0), while the camera stays at depth -10.
  EXPECT_EQ(controller->object().position(), Vec3(0, 5, -10));

  controller->SetFollow(RequireObject("Ball"));
  DestroyNow(RequireObject("Ball"));
  // The size is 3 since the ease above; with the followed object gone, the 8 must not be taken up.
  controller->SetScale(8);
  RunFrames(2);
  EXPECT_EQ(Camera::main()->size(), 3);
}

TEST_F(ScenePartsTest, AFarLayerGoesPartOfTheWayWithTheCamera) {
  StartWith(R"(
  - {name: Still, at: [1, 2], components: {Parallax: {follow: 0}}}
  - {name: Far, at: [1, 2], components: {Parallax: {follow: 0.8}}}
  - {name: Sky, at: [1, 2], components: {Parallax: {follow: 1}}})");
  const Ref<SceneObject> eye = RequireObject("Eye");
  // Layers are measured from where they started, not from the last look: Far goes to (1 + 8, 2 -
  // 4) = (9, -2), then to (1 - 16, 2) = (-15, 2). An error that built up from look to look would
  // show at the second.
  for (const Vec2& look : {Vec2(10, -5), Vec2(-20, 0)}) {
    eye->set_xy(look);
    RunFrames();
    for (const auto [name, follow] : {std::pair{"Still", 0.f}, {"Far", 0.8f}, {"Sky", 1.f}}) {
      EXPECT_LT(Distance(RequireObject(name)->xy(), Vec2(1, 2) + look * follow), 1e-4f) << name;
    }
  }
}

TEST_F(ScenePartsTest, AnEndlessRowAlwaysCoversTheCamera) {
  StartWith(R"(
  - name: Row
    components: {EndlessRow: {span: 30}}
    children:
      - {name: A, at: [-10, 0]}
      - {name: B, at: [0, 0]}
      - {name: C, at: [10, 0]})");
  const Ref<SceneObject> eye = RequireObject("Eye");
  // The step from 95 to 1000 is about thirty spans, so the row has to catch up over many spans at
  // once. At 17 the pieces belong at 10, 20 and 30.
  for (const float look : {4.f, 17.f, 95.f, 1000.f, -33.f}) {
    eye->set_xy({look, 0});
    RunFrames();
    std::vector<float> xs;
    for (const char* name : {"A", "B", "C"}) xs.push_back(RequireObject(name)->xy().x);
    // Pieces overtake one another, so A, B and C need not stand in that order any more.
    std::ranges::sort(xs);
    SCOPED_TRACE(look);
    // Ten apart, around the camera: no gap wherever it goes.
    EXPECT_NEAR(xs[1] - xs[0], 10, 1e-3f);
    EXPECT_NEAR(xs[2] - xs[1], 10, 1e-3f);
    EXPECT_LE(std::abs(xs[1] - look), 5 + 1e-3f);
  }
}

TEST_F(ScenePartsTest, TheLowerGroupIsSortedToTheFront) {
  StartWith(R"(
  - {name: Low, sprite: star, order: 1, at: [0, -2], components: {LayerWorker: {}}}
  - {name: High, sprite: star, order: 2, at: [0, 3], components: {LayerWorker: {}}}
  - {name: Fixed, sprite: star, order: 3, at: [0, 1], components: {LayerWorker: {isAllowedChangeLayer: false}}}
  - {name: Sorter, components: {LayerController: {list_LayerElements: [Low, High, Fixed]}}})");
  const auto order = [](const char* name) { return Require<SpriteView>(name)->order(); };
  RunSeconds(0.6f);
  // The numbers fit a first order plus 20 for each listed object standing higher: Low has two
  // above it, 1 + 2 * 20 = 41. Fixed keeps its 3 but still counts as one of those above.
  EXPECT_EQ((std::array{order("High"), order("Fixed"), order("Low")}), (std::array{2, 3, 41}));
  RequireObject("High")->set_xy({0, -3});
  RunSeconds(0.5f);
  EXPECT_EQ((std::array{order("Fixed"), order("Low"), order("High")}), (std::array{3, 21, 42}));
}

TEST_F(ScenePartsTest, ALampGoesOnAndOffAndACloudDriftsAway) {
  StartWith(R"(
  - {name: Cloud, components: {Clouds: {}}}
  - name: Lampa
    sprite: star
    at: [0, 0]
    components: {BoxCollider: {}, Funn_elements: {}, Animator: {clips: {anim: {length: 1}, anim 0: {length: 1}}}})");
  for (const char* state : {"anim", "anim 0", "anim"}) {
    Tap("Lampa");
    EXPECT_EQ(Require<Animator>("Lampa")->state(), state);
  }
  ASSERT_TRUE(RunUntil([] { return !FindObject("Cloud"); }));
  EXPECT_NEAR(Time::now(), 18, 0.1);
}

TEST_F(ScenePartsTest, AThoughtCloudTellsThatItHasOpenedAndHidesItself) {
  StartWith("\n  - {name: Idea, template: cast/cloud}");
  int openings = 0;
  // The event is static and the lambda refers to a local of this test, so the handler is
  // registered together with an owner from the scene.
  OnAnimatorEvents::OnCloudOpened += {CameraController::instance(), [&] { ++openings; }};
  RunSeconds(2);
  EXPECT_EQ(openings, 1);
  Require<Animator>("Idea")->Play("cloud_finish");
  RunSeconds(1);
  EXPECT_FALSE(FindObject("Idea"));
}

}  // namespace
