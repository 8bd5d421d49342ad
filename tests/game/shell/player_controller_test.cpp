/*
 * Sends characters walking and talking in a bare yard and checks where they end up, which way they
 * face, how long it takes and whose mouth moves. Walks are driven directly on the girl's
 * controller, while lines run as steps that share one voice channel, so the outcome depends on who
 * speaks first. The last tests look at the pace of guests and at the report that the final pose
 * has ended.
 */
#include "game/prelude.h"
#include "support/game_test.h"

namespace {

class PlayerControllerTest : public GameTest {
 protected:
  PlayerControllerTest() {
    AddScene("Yard", R"(
objects:
  - {template: cast/zuna, components: {PlayerController: {isWalkSound: true, curWalkSoundType: WalkSand}}}
  - {template: cast/marvik}
  - {template: cast/guests/cat}
  - {name: A, at: [9, 0]}
  - {name: B, at: [4.5, 0]}
  - {name: C, at: [4.5, 3]}
)");
    StartGame("Yard");
    RunFrames();
    girl_ = Require<PlayerController>("Zuna");
    boy_ = Require<PlayerController>("Marvik");
  }

  // Counts from the call, so for a walk that is already under way it gives only the rest.
  float SecondsOfWalking() {
    const double start = Time::now();
    EXPECT_TRUE(RunUntil([&] { return !girl_->WalkCheck(); }));
    return static_cast<float>(Time::now() - start);
  }
  // Facing left is a turn of 180 degrees about the y axis, not a negative scale.
  bool FacesLeft() const { return girl_->object().angles().y == 180; }
  static bool MovesMouth(const Ref<PlayerController>& who) { return who->animPlayer()->GetBool("IdleTalking"); }

  Ref<PlayerController> girl_, boy_;
};

TEST_F(PlayerControllerTest, WalksThroughItsQueueTurningAtEachPoint) {
  girl_->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  girl_->Walk("A");
  girl_->WalkAddQueue("B");
  girl_->WalkAddQueue("C");
  // Point A is 9 units off and she walks 4.5 units a second, so she arrives at 2 s: these checks
  // look just before and just after the turn.
  RunSeconds(1.9f);
  EXPECT_FALSE(FacesLeft());
  EXPECT_EQ(girl_->animPlayer()->state(), "skipping");
  RunSeconds(0.2f);
  EXPECT_TRUE(FacesLeft());

  // At 2.1 s the leg back to B has 0.9 s left, and the 3 units up to C take 3 / 4.5 = 0.67 s more.
  EXPECT_NEAR(SecondsOfWalking(), 0.9f + 3 / 4.5f, 0.06f);
  EXPECT_EQ(girl_->object().xy(), Vec2(4.5f, 3));
  EXPECT_FALSE(girl_->animPlayer()->GetBool("SpecRun"));
  EXPECT_GT(TimesHeard("WalkSand"), 0);
  EXPECT_FALSE(girl_->Get<SoundSource>()->playing());
}

TEST_F(PlayerControllerTest, AQueueAloneMovesNothingAndANewWalkDropsIt) {
  girl_->WalkAddQueue("A");
  RunSeconds(1);
  // A number gives only the x to walk to. Had the queue survived, she would end at A and not at
  // -2.
  girl_->Walk(-2);
  SecondsOfWalking();
  EXPECT_EQ(girl_->object().xy(), Vec2(-2, 0));

  for (const bool left : {false, true}) {
    // The inverse direction turns her from the way she faces now: she came in facing left, so the
    // first stop turns her right and the second left again.
    girl_->WalkStop(WalkDirection::inverse);
    EXPECT_EQ(FacesLeft(), left);
  }
  EXPECT_THROW(girl_->Walk("Nowhere"), std::runtime_error);
}

TEST_F(PlayerControllerTest, ChangesSizeOnlyWhileWalkingAtTheRateOfTheLastScaledWalk) {
  girl_->Walk("B", 0.5f);
  SecondsOfWalking();
  RunSeconds(1);
  EXPECT_NEAR(girl_->object().local_scale().x, 0.843f, 0.005f);
  girl_->Walk("A");
  // This walk names no rate, yet half a second adds 0.921 - 0.843 = 0.078. The second of standing
  // before it added nothing.
  RunSeconds(0.5f);
  EXPECT_NEAR(girl_->object().local_scale().x, 0.921f, 0.005f);
}

TEST_F(PlayerControllerTest, LinesFollowOneAnotherWithTheMouthMovingForEach) {
  // The players come in as parameters because a coroutine keeps its own copies of those. Captures
  // would live in the lambda, which is gone once this statement ends.
  girl_->Start([](Ref<PlayerController> girl, Ref<PlayerController> boy) -> Steps {
    co_await Line(girl, "zb-1");
    co_await Line(boy, "zb-2");
  }(girl_, boy_));
  RunSeconds(SoundEffectsController::SelectSingle("zb-1")->length() - 0.1f);
  EXPECT_TRUE(MovesMouth(girl_) && !MovesMouth(boy_));
  RunSeconds(0.2f);
  EXPECT_TRUE(!MovesMouth(girl_) && MovesMouth(boy_));
  EXPECT_EQ(TimesHeard("zb-2"), 1);
}

TEST_F(PlayerControllerTest, OnABusyChannelOnlyTalkGetsAWordIn) {
  girl_->Start(Line(girl_, "zb-1"));
  // A line that finds the channel busy ends at once and does not wait for its turn.
  EXPECT_FALSE(boy_->Start(Line(boy_, "zb-2")).running());
  EXPECT_TRUE(boy_->Start(Interrupt(boy_, "zb-3")).running());
  RunFrames(2);
  EXPECT_TRUE(!MovesMouth(girl_) && MovesMouth(boy_));

  // Both stops are needed before the next line: one ends the boy's steps, the other his voice.
  boy_->StopAllSteps();
  boy_->StopTalking();
  RunFrames(2);
  girl_->Start(Line(girl_, "zb-4"));
  EXPECT_FALSE(boy_->Start(StaticParams::Say(boy_, "zb-7")).running());
  RunFrames(2);
  EXPECT_FALSE(MovesMouth(girl_));
  EXPECT_EQ(TimesHeard("zb-2") + TimesHeard("zb-7"), 0);
}

TEST_F(PlayerControllerTest, OnlyGuestsChangeTheirPace) {
  const Ref<Animator> guest = Require<Animator>("Cat_mama");
  const float first = guest->speed();
  RunSeconds(5.1f);
  EXPECT_NE(guest->speed(), first);
  // Allows a pace from 0.6 to 1.5.
  EXPECT_NEAR(guest->speed(), 1.05f, 0.45f);
  EXPECT_EQ(girl_->animPlayer()->speed(), 1);
}

TEST_F(PlayerControllerTest, TheLastPoseReportsItsEnd) {
  // Being static, the count can be used without a capture, but it outlives the test, so it is
  // reset for a repeated run.
  static int ends;
  ends = 0;
  PlayerController::OnAnimationEnded += [] { ++ends; };
  girl_->animPlayer()->SetBool("final", true);
  RunSeconds(4);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(girl_->CheckAnim("final"));
}

}  // namespace
