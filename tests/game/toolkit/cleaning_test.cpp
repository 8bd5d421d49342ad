/*
 * Plays a scene in which a finger rubs dust off a picture, and checks the worn mask, the progress
 * bar, the fade and the reset. Each test calls Open for a new scene and sends its touches as world
 * points turned into screen points. The dust spans x from -3 to 7 and y from -1 to 3, and its mask
 * is 150 by 60 pixels, so one unit is 15 mask pixels. The last three tests leave the rubbing and
 * check the exits, the touch dispatcher, the saved credit and the error report.
 */
#include "game/toolkit/cleaning/cleaning.h"

#include "engine/graphics/camera.h"
#include "engine/storage/preferences.h"
#include "game/toolkit/cleaning/input_manager.h"
#include "game/toolkit/cleaning/mask_camera.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down the touches that reach it.
struct TouchDiary : InputBase {
  bool OnTouchDown(Vec2) override { return Note('D'); }
  bool OnTouchMove(Vec2) override { return Note('M'); }
  bool OnTouchUp(Vec2) override { return Note('U'); }
  bool OnTouchExit(Vec2) override { return Note('X'); }
  bool Note(char phase) {
    phases += phase;
    return true;
  }

  std::string phases;
};

class CleaningTest : public GameTest {
 protected:
  void Open() {
    WriteFile("dusty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <rect id="sand" x="-300" y="-300" width="1000" height="400" rx="120" fill="#e8c27a"/></svg>)");
    AddScene("Dusty", R"(
      drawing: dusty.svg
      objects:
        - {name: Camera, components: {Camera: {background: "#6fc8ff"}}}
        - {sprite: cast/buttons.svg#star, at: [2, 1], scale: 2.2}
        - {name: Dust, sprite: sand, order: 1, children: [{name: Bed, sprite: sand, order: 0, color: "#c89455"}]}
        - {name: Exit, tag: exit, at: [-7, 0], components: {BoxCollider: {size: 2}}}
        - name: Interface
          components: {Canvas: {}}
          children: [{name: Bar, rect: {pin: Top}, components: {UiSlider: {interactable: false}}}]
        - name: CleaningController
          components:
            Cleaning: {isCleaning: true}
            InputManager: {}
            MaskCamera: {dust: Dust, progress_bar: Bar, eraser_material: scenes/common/brush.svg#brush}
    )");
    StartGame("Dusty");
    RunFrames(2);
  }

  static Vec2 On(float x, float y) { return Camera::main()->WorldToScreen({x, y}); }
  static float progress() { return MaskCamera::Instance()->progress_bar->value(); }
  static float dust_alpha() { return Require<SpriteView>("Dust")->color().a; }
  // What the rubbing lays bare below the dust.
  static float bed_alpha() { return Require<SpriteView>("Bed")->color().a; }

  // To and fro, row by row, and stops in the frame that clears it.
  void RubUntilCleared() {
    TouchDown(On(2, 2.5f));
    for (int step = 0; step < 600 && !MaskCamera::Instance()->isCleared; ++step) {
      EXPECT_LT(progress(), 0.3f);
      // x swings between -1.5 and 5.5, one full swing taking about 105 steps, while y sinks by
      // about one unit.
      TouchMove(On(2 + 3.5f * std::sin(step * 0.06f), 2.5f - step * 0.01f));
      if (step == 140) Shot("cleaning-rubbed");
    }
    ASSERT_TRUE(MaskCamera::Instance()->isCleared);
  }
};

TEST_F(CleaningTest, OnlyNewDustUnderTheFingerCounts) {
  Open();
  EXPECT_FALSE(Cleaning::instance()->GetStartCleaning());
  // The stroke ends at x = -3.1, a tenth of a unit short of the dust: it starts the cleaning but
  // adds no progress.
  Drag(On(-5, 1), On(-3.1f, 1));
  EXPECT_TRUE(Cleaning::instance()->GetStartCleaning());
  EXPECT_EQ(progress(), 0);

  TouchDown(On(-1, 2));
  RunFrames(2);
  const float one_stamp = progress();
  // One stamp clears a disc of radius 6.4, about 129 of the mask's 9000 pixels, so the bar shows
  // about 0.0143.
  EXPECT_NEAR(one_stamp, kPi * 6.4f * 6.4f / 9000, 0.002f);
  const Image& mask = Require<SpriteView>("Dust")->mask()->image();
  // World (-1, 2) is 2 units from the left edge and 1 from the top, which gives pixel (2 * 15, 1 *
  // 15).
  EXPECT_EQ(mask.alpha(30, 15), 255) << "a fifth across and a quarter down";
  RunSeconds(1);
  // A finger held still must not count the same dust again.
  EXPECT_EQ(progress(), one_stamp);
  EXPECT_TRUE(mask.alpha(35, 15) > 0 && mask.alpha(35, 15) < 255) << "the edge stays soft";
  TouchUp();

  // This is mask pixel (120, 45), well clear of the first stamp, so the share doubles.
  TouchDown(On(5, 0));
  RunFrames(2);
  TouchUp();
  EXPECT_NEAR(progress(), 2 * one_stamp, 0.002f);

  Cleaning::instance()->isCleaning = false;
  Drag(On(0, 0), On(4, 0));
  EXPECT_NEAR(progress(), 2 * one_stamp, 0.002f);
}

TEST_F(CleaningTest, AQuickStrokeClearsAllTheWayAlong) {
  Open();
  const Image& mask = Require<SpriteView>("Dust")->mask()->image();
  TouchDown(On(-2, 1));
  RunFrames(2);
  TouchMove(On(3, 1));  // five units in one frame, as a mouse flicks
  RunFrames();
  TouchUp();
  // From 15 to 90 pixels across, on the middle row: no gap between the two ends.
  for (int x = 15; x <= 90; x += 5) EXPECT_EQ(mask.alpha(x, 30), 255) << x;
  EXPECT_EQ(mask.alpha(120, 30), 0) << "and nothing beyond the finger";

  // A new press starts a new stroke rather than joining the last one.
  TouchDown(On(5, 2.5f));
  RunFrames(2);
  TouchUp();
  EXPECT_EQ(mask.alpha(105, 40), 0);
}

TEST_F(CleaningTest, AThirdClearsItTheRestFadesAndANewRunStartsAfresh) {
  Open();
  const Ref<Cleaning> cleaning = Cleaning::instance();
  for (int run = 0; run < 2; ++run) {
    RubUntilCleared();
    const float cleared = progress();
    EXPECT_NEAR(cleared, 0.305f, 0.005f);
    // Rubbing during the fade adds nothing to the bar, and the fade goes on under the finger.
    Drag(On(0, -0.5f), On(4, -0.5f), 0.2f);
    EXPECT_EQ(progress(), cleared);
    EXPECT_TRUE(dust_alpha() > 0.25f && dust_alpha() < 0.45f) << dust_alpha();
    EXPECT_EQ(bed_alpha(), dust_alpha()) << "what lay below fades with the dust";
    Shot("cleaning-fading");

    ASSERT_TRUE(RunUntil([] { return dust_alpha() == 0; }, 0.9f));
    EXPECT_EQ(bed_alpha(), 0);
    // The end is announced one frame after the dust has vanished, not in the same frame.
    EXPECT_FALSE(cleaning->B_End());
    RunFrames();
    EXPECT_TRUE(cleaning->B_End() && !cleaning->isCleaning && !cleaning->GetStartCleaning());

    cleaning->Init();
    EXPECT_FALSE(cleaning->B_End() || cleaning->isCleaning || MaskCamera::Instance()->isCleared);
    EXPECT_EQ(dust_alpha(), 1);
    EXPECT_EQ(bed_alpha(), 1);
    EXPECT_EQ(MaskCamera::CleaningPercent(Require<SpriteView>("Dust")->mask()->image()), 0);
    cleaning->isCleaning = true;
    // RubUntilCleared expects less than 0.3 before its first move, so the bar must be at zero
    // before the second run.
    MaskCamera::Instance()->progress_bar->set_value(0);
  }
}

TEST_F(CleaningTest, NeitherEscapeNorAnExitColliderAsksForAScene) {
  Open();
  PressKey(Key::Escape);
  Tap("Exit");
  RunSeconds(1);
  EXPECT_EQ(scene(), "Dusty");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CleaningTest, TheDispatcherServesWhatIsUnderTheFingerOrHasTheFocus) {
  Open();
  const Ref<InputManager> manager = InputManager::Instance();
  const Ref<TouchDiary> under = FindObject("Exit")->Add<TouchDiary>(), focused = FindObject("Dust")->Add<TouchDiary>();
  focused->focus = true;
  manager->SetFocus(focused);

  TouchDown(On(-7, 0));
  EXPECT_EQ(manager->GetDeltaPosition(), Vec2());
  TouchMove(On(-4, 0));
  EXPECT_NEAR(manager->GetDeltaPosition().x, 3, 0.02f);
  TouchMove(On(-7, 0));
  TouchUp();
  TouchDown(On(-7, 0));
  running_app().set_focused(false);
  RunFrames(2);
  running_app().set_focused(true);
  manager->LockListener(true);
  Tap("Exit");
  // The object under the finger misses the move to x = -4, outside its box. The focused one hears
  // moves and releases wherever the finger is, but no press. Losing the app's focus sends X to
  // both, and the locked tap reaches neither.
  EXPECT_EQ(under->phases, "DMUDX");
  EXPECT_EQ(focused->phases, "MMUX");
}

TEST_F(CleaningTest, ACreditIsBookedOnceAndAMissingMaskIsReportedOnce) {
  Preferences::SetInt("CleaningLevelsOpen", 1);
  Cleaning::f_SetLoadParams(2);
  Open();
  Stage::LoadNow("Dusty");
  RunFrames(2);
  // The saved 1 and the load parameter 2 make 3; booking it again on the second load would make 5.
  EXPECT_EQ(Preferences::GetInt("CleaningLevelsOpen"), 3);

  LoadScene("objects: [{name: Lonely, components: {Cleaning: {isCleaning: true}}}]");
  RunFrames(5);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lonely needs")));
}

}  // namespace
