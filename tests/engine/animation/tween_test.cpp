/*
 * Drives one scene object through simulated time and compares its state, and a string of noted
 * callbacks, with worked values. Note builds callbacks that append a letter to the fixture's
 * shared string, so the string shows both which callbacks ran and in what order. XAfter first
 * moves the clock on and then reads x, so each expectation that calls it depends on the ones
 * before. Tweens are mostly started as temporaries and run on without a handle.
 */
#include "engine/animation/tweens.h"
#include "engine/graphics/sprite_view.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
 protected:
  TweenTest() {
    LoadScene("objects: [{name: Ball}]");
    ball = FindObject("Ball");
  }

  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  float XAfter(float seconds) {
    RunSeconds(seconds);
    return ball->xy().x;
  }

  Ref<SceneObject> ball;
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (int value = 0; value <= static_cast<int>(Ease::Linear); ++value) {
    const auto ease = static_cast<Ease>(value);
    // Samples lie a thousandth apart, so the bound of 0.02 lets an ease be as steep as 20 and
    // still catches a jump. The outer loop stops at Linear, so an ease declared after it would not
    // be covered.
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << " at " << i;
    }
  }
}

TEST_F(TweenTest, ItStartsAfterItsDelayFromWhereTheTargetThenIsAndLandsExactly) {
  const Tween move = tween::MoveX(ball, 0.7f, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
  RunSeconds(0.25f);
  ball->set_position(Vec2(4.7f, 3));
  EXPECT_EQ(notes, "");
  // One second has passed, half of it delay. The move starts from 4.7, set during the delay, and
  // 1.7 is three quarters of the way to 0.7; a linear ease would give 2.7.
  EXPECT_NEAR(XAfter(0.75f), 1.7f, kClose);
  RunSeconds(0.5f);
  EXPECT_EQ(ball->xy(), Vec2(0.7f, 3));
  EXPECT_EQ(notes, "sc");
  EXPECT_FALSE(move.active());
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn) {
  const struct {
    LoopType type;
    float in_second_loop, at_end;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& each : cases) {
    ball->set_position(Vec2(0));
    notes.clear();
    tween::MoveX(ball, 4, 1).SetEase(Ease::Linear).SetLoops(2, each.type).OnLoopEnd(Note('l')).OnComplete(Note('c'));
    // A quarter into the second loop the ball has covered 1 of 4 units: from 0 again, back from 4
    // to 3, or onward from 4 to 5.
    EXPECT_NEAR(XAfter(1.25f), each.in_second_loop, kClose);
    EXPECT_EQ(XAfter(2), each.at_end);
    EXPECT_EQ(notes, "llc");
  }
}

TEST_F(TweenTest, TheOneStartedLaterWinsAndTheyPauseAndDieByOwnerOrId) {
  tween::MoveX(ball, -10, 10).SetEase(Ease::Linear).OnComplete(Note('c'));
  tween::MoveX(ball, 10, 10).SetEase(Ease::Linear).SetId(0).OnPause(Note('p'));
  const float x = XAfter(1);
  EXPECT_GT(x, 0);
  tween::PauseAllOf(ball);
  EXPECT_EQ(XAfter(1), x);
  tween::ResumeAllOf(ball);
  // Zero counts as a real id here: the first tween was given none and must survive this.
  tween::KillAllWithId(0);
  // The first tween kept running unseen beneath the second. With two unpaused seconds at -1 a
  // second it stands at -2.
  EXPECT_NEAR(XAfter(1), -2, kClose);
  tween::KillAllOf(ball);
  EXPECT_NEAR(XAfter(10), -2, kClose);
  EXPECT_EQ(notes, "p");
}

TEST_F(TweenTest, TweensAndDelayedCallsEndSilentlyWithTheirOwnerAlsoInMidCallback) {
  const Ref<SceneObject> other = SceneObject::Create("Other");
  // The fade destroys its own target from inside its callback, and must then neither go on nor
  // complete.
  tween::Fade(other->Add<SpriteView>(), 0, 0.5f).OnUpdate([other] { DestroyNow(other); }).OnComplete(Note('a'));
  TweenSequence(ball).Append(tween::Timer(ball, 0.2f)).Append(tween::MoveX(other, 1, 0.2f)).OnComplete(Note('b'));
  tween::CallInRealSeconds(ball, 2, Note('c'));
  // This call has no owner. It falls due one second after the scene is replaced, so the empty
  // notes show that a new scene ends it too.
  tween::CallInRealSeconds(2, Note('d'));
  RunSeconds(1);
  LoadScene("objects: []");
  RunSeconds(2);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(tween::All().empty());
}

TEST_F(TweenTest, OnlyUnscaledOnesRunInAPauseAndAThrowingCallbackStopsNoOther) {
  Time::set_scale(0);
  tween::Timer(ball, 0.5f).OnComplete(Note('a'));
  tween::CallInRealSeconds(0.5f, [] { throw std::runtime_error("oops"); });
  // Starts a call from within a call, on the frame where the one before it throws. It is due at
  // 0.75 seconds, inside the second that is run.
  tween::CallInRealSeconds(0.5f, [this] { tween::CallInRealSeconds(0.25f, Note('b')); });
  RunSeconds(1);
  EXPECT_EQ(notes, "b");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(TweenTest, ASequenceRepeatsItsStepsOrRunsThemBackwards) {
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    ball->set_position(Vec2(0));
    notes.clear();
    const Tween sequence =
        TweenSequence(ball)
            .Append(tween::MoveX(ball, 4, 4).SetSpeedBased().SetEase(Ease::Linear).OnComplete(Note('a')))
            .Append(tween::MoveX(ball, 2, 1).SetEase(Ease::Linear).OnStart(Note('b')))
            .SetLoops(3, type)
            .OnComplete(Note('c'));
    // Speed-based, the 4 is units a second, so the first step takes one second and the whole loop
    // two. At 1.5 the second step is halfway from 4 to 2.
    EXPECT_NEAR(XAfter(1.5f), 3, kClose);
    // At 2.25 the second loop is a quarter second old: restarted it is at 1, backwards it has
    // climbed from 2 to 2.5.
    EXPECT_NEAR(XAfter(0.75f), type == LoopType::Yoyo ? 2.5f : 1, kClose);
    EXPECT_NEAR(XAfter(2.25f), 2, kClose);
    sequence.Complete();
    EXPECT_EQ(ball->xy().x, 2);
    // The backward loop adds no letters, so three yoyo loops leave two pairs.
    EXPECT_EQ(notes, type == LoopType::Yoyo ? "ababc" : "abababc");
  }
}

TEST_F(TweenTest, PathsAreTravelledEvenlyThroughTheirPoints) {
  tween::MoveAlong(ball, {{1, 0, 0}, {1, 3, 0}}, 4).SetEase(Ease::Linear).OnWaypoint(Note('w'));
  RunSeconds(2);
  // The path is 1 + 3 units long and takes 4 seconds, so after 2 the ball is one unit past the
  // corner.
  EXPECT_NEAR(Distance(ball->xy(), Vec2(1, 1)), 0, kClose);
  EXPECT_EQ(notes, "w");
  RunSeconds(2);
  EXPECT_EQ(notes, "ww");

  const Path arc({{0, 0, 0}, {4, 2, 0}, {8, 0, 0}}, PathType::CatmullRom, 5);
  EXPECT_NEAR(Distance(arc.At(0.5f), Vec3(4, 2, 0)), 0, kClose);
  EXPECT_GT(arc.At(0.25f).y, arc.At(0.25f).x / 2 + 0.1f);
  EXPECT_EQ(arc.At(1), Vec3(8, 0, 0));
  // Two equal points make a path of no length, which must still give its point.
  EXPECT_EQ(Path({{1, 1, 0}, {1, 1, 0}}, PathType::CatmullRom, 5).At(0.5f), Vec3(1, 1, 0));
}

TEST_F(TweenTest, AColourPassesThroughTheMiddleAndLandsExactly) {
  const Ref<SpriteView> view = ball->Add<SpriteView>();
  view->set_color({1, 0, 0, 1});
  tween::Tint(view, {0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  EXPECT_NEAR(view->color().r, 0.5f, 0.02f);
  EXPECT_NEAR(view->color().b, 0.5f, 0.02f);
  EXPECT_NEAR(view->color().a, 0.75f, 0.02f);
  RunSeconds(0.6f);
  EXPECT_EQ(view->color(), (Color{0, 0, 1, 0.5f}));

  tween::Fade(view, 1, 0.4f);
  RunSeconds(0.5f);
  EXPECT_EQ(view->color(), (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, AJumpHopsToItsTargetAndATurnGoesTheShortWay) {
  tween::Jump(ball, {6, 0, 0}, 1, 3, 1.2f);
  tween::Rotate(ball, {0, 0, 340}, 0.4f).SetEase([](float time, float duration) { return time / duration; });
  RunSeconds(0.2f);
  // Three hops in 1.2 seconds take 0.4 each. At 0.2 the first is at its peak of 1, a sixth of the
  // way to 6.
  EXPECT_NEAR(Distance(ball->xy(), Vec2(1, 1)), 0, kClose);
  // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350.
  EXPECT_NEAR(ball->angles().z, 350, 0.01f);
  RunSeconds(0.2f);
  EXPECT_NEAR(ball->xy().y, 0, kClose);
  RunSeconds(1);
  EXPECT_EQ(ball->xy(), Vec2(6, 0));
}

}  // namespace
