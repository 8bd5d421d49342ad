/*
 * Runs the shared scene steps one at a time and checks their results and timing: the photo that
 * ends a level, the lifting cover, glides, sorting, fades, fireworks and shuffles. The fixture
 * puts a visible piece with an inactive child, and a place to move to, into one yard. Steps are
 * started on the Host, and SecondsOf waits until they end and returns the time they took.
 */
#include "engine/ui/ui_image.h"
#include "game/prelude.h"
#include "game/shell/menu_scene_controller.h"
#include "support/game_test.h"

namespace {

class StaticParamsTest : public GameTest {
 protected:
  StaticParamsTest() {
    AddScene("Yard", R"(
drawing: cast/buttons.svg
objects:
  - {name: Host, at: [3, 2, -10], components: {Camera: {}, SFX: {}}}
  - {template: scenes/common/photo}
  - {template: scenes/common/auto-fade}
  - {name: Piece, sprite: star, at: [0, 0], order: 1, color: "#ff000040", children: [{name: Hidden, sprite: star, order: 2, active: false}]}
  - {name: Place, at: [4, 3], angle: 40}
)");
    if (!Stage::CanLoad("MainMenu")) AddScene("MainMenu", "objects: []");
    StartGame("Yard");
    RunFrames();
    piece_ = RequireObject("Piece");
    place_ = RequireObject("Place");
  }

  // Steps run on a component, and the SFX on Host serves as one here.
  StepsHandle Start(Steps steps) { return Require<SFX>("Host")->Start(std::move(steps)); }
  float SecondsOf(Steps steps) {
    const double start = Time::now();
    const StepsHandle handle = Start(std::move(steps));
    EXPECT_TRUE(RunUntil([&] { return !handle.running(); }));
    return static_cast<float>(Time::now() - start);
  }

  Ref<SceneObject> piece_, place_;
};

TEST_F(StaticParamsTest, ThePhotoPassesTheLevelAtOnceAndOpensTheMapASecondLater) {
  Start(StaticParams::Photo("Scene3", "Scene5"));
  // No frame has run since the start, so both marks are saved in the first stretch of the steps,
  // before any waiting.
  EXPECT_EQ(Preferences::GetInt("Scene3_passed"), 1);
  EXPECT_EQ(Preferences::GetInt("Scene5"), 1);
  EXPECT_TRUE(*MenuSceneController::sIsReturnPhotoNeed);
  EXPECT_EQ(*MenuSceneController::sScenePhotoName, "Scene3");
  RunSeconds(0.9f);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(RunUntilScene("MainMenu", 3));
}

TEST_F(StaticParamsTest, AMissingPhotoDoesNotCostTheLevel) {
  // Without the photo the steps log an error but still save the pass and open the map.
  DestroyNow(Helpers::Find("Foto"));
  Start(StaticParams::Photo("Scene3", "Scene5"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Foto")));
  EXPECT_EQ(Preferences::GetInt("Scene3_passed"), 1);
  EXPECT_TRUE(RunUntilScene("MainMenu", 4));
}

TEST_F(StaticParamsTest, TheCoverLiftsButNotWhilePaused) {
  const Ref<UiImage> cover = Helpers::Find<UiImage>("AutoFade");
  EXPECT_NEAR(SecondsOf(StaticParams::AutoFade()), 1.16f, 0.03f);
  EXPECT_FALSE(cover->object().active());

  Time::set_scale(0);
  RunFrames();
  Start(StaticParams::AutoFade());
  // Two seconds are more than the 1.16 s of a whole lift, so a cover that is still opaque shows
  // that the fade follows the scaled time. The call has also switched the cover on again.
  RunSeconds(2);
  EXPECT_TRUE(cover->object().active());
  EXPECT_EQ(cover->alpha(), 1);
}

TEST_F(StaticParamsTest, EveryGlideArrivesAndEnds) {
  EXPECT_NEAR(SecondsOf(StaticParams::MoveToCorrectPlace(piece_, place_)), 1.33f, 0.05f);
  // The glide ends when it is close enough, so the place is met within a tolerance and not
  // exactly.
  EXPECT_LE(Distance(piece_->xy(), place_->xy()), 0.005f);
  place_->set_xy({4, 9});
  // From (4, 3) to (4, 9) is 6 units, which takes 2 s at 3 units a second.
  EXPECT_NEAR(SecondsOf(StaticParams::MoveToCorrectPlaceTowards(piece_, place_, 3)), 2, 0.05f);
  SecondsOf(StaticParams::Rotate(piece_, place_));
  EXPECT_NEAR(piece_->angles().z, 40, 0.2f);

  // Covers growing, shrinking and shrinking to nothing, each from the size that the last case
  // left.
  for (const auto [scale, speed] : {std::pair{1.1f, 4.f}, {0.55f, 1.f}, {0.f, 4.f}}) {
    SecondsOf(StaticParams::Scale(piece_, Vec3(scale), speed));
    EXPECT_NEAR(piece_->local_scale().x, scale, 1e-5f);
  }
}

TEST_F(StaticParamsTest, SortingAndFadingReachInactiveSprites) {
  const Ref<SpriteView> hidden = Helpers::Find<SpriteView>("Hidden");
  StaticParams::SetOrderInLayer("Piece", 20);
  StaticParams::SetOrderInLayer("Hidden", 20);
  StaticParams::SetLayer("Piece", "up2");
  // A name that no object in the scene has is passed over.
  StaticParams::SetLayer("Nothing", "up2");
  // Orders are added and not replaced: the child's own 2, then 20 through its parent and 20 by its
  // own name.
  EXPECT_EQ(hidden->order(), 42);
  EXPECT_EQ(hidden->layer(), SortingLayer::Named("up2"));

  // The piece starts at alpha 0x40, about 0.25, so the 0.75 up to 1 takes 0.375 s at a rate of 2.
  EXPECT_NEAR(SecondsOf(StaticParams::LerpColor(piece_, 1, 2)), 0.375f, 0.03f);
  EXPECT_EQ(piece_->Get<SpriteView>()->color(), (Color{1, 0, 0, 1}));
  // At this rate a full fade takes about 0.01 s, so the last step has to stop at 0 and not pass
  // it. The child keeps its own white, since only alpha changes.
  SecondsOf(StaticParams::LerpColor(piece_, 0, 99));
  EXPECT_EQ(hidden->color(), kWhite.WithAlpha(0));
}

TEST_F(StaticParamsTest, FireworksGoOffInTheMiddleOfTheView) {
  StaticParams::PushEffectFireworks();
  // The x and y are those of the camera, while the depth is 0 and not the camera's -10.
  EXPECT_LT(Distance(RequireObject("EffectsFireworks")->position(), Vec3(3, 2, 0)), 0.001f);
}

TEST_F(StaticParamsTest, EveryShuffleCanComeUp) {
  std::set<std::vector<int>> seen;
  // Three numbers have 6 orders. If all are equally likely, the chance that 100 draws miss one is
  // below one in ten million.
  for (int i = 0; i < 100; ++i) seen.insert(StaticParams::GenerateRandomMas(3));
  EXPECT_THAT(seen, testing::AllOf(testing::SizeIs(6), testing::Each(testing::UnorderedElementsAre(0, 1, 2))));
  EXPECT_THAT(StaticParams::GenerateRandomMas(0), testing::IsEmpty());
}

}  // namespace
