/*
 * Plays finger hints, single gestures and chains of them, and checks which clip the hand shows,
 * where it stands and which callbacks run. Callbacks append letters to one string, so a single
 * comparison covers their order and number. The hints draw their fingers from a shared supply, and
 * many tests check that a finger is freed when its hint ends, is stopped or loses its scene or
 * parent. The rest cover game time, the shuffling and copying helpers, the demo and the set of
 * clips.
 */
#include <map>

#include "game/toolkit/hints/finger_manager.h"
#include "game/toolkit/hints/gestures.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Zuv_Tutorials::Finger;
using Zuv_Tutorials::FingerUtils;

// Demo starts inactive, so that its gestures do not mix with the hints of the other tests; only
// the demo's own test switches it on.
constexpr std::string_view kTable = R"(
objects:
  - {name: Camera, components: {Camera: {background: "#7cc6e8"}}}
  - {name: A, at: [-4, -1]}
  - {name: B, at: [0, 2]}
  - {name: C, at: [4, -1]}
  - {name: S, at: [0, -1]}
  - {name: Demo, active: false, components: {EXAMPLE: {array: [A, B, C], array2: [S]}}}
)";

const Vec2 kHere{1, 2};

class HintsTest : public GameTest {
 protected:
  HintsTest() {
    AddScene("Table", kTable);
    StartGame("Table");
  }

  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  // A free or waiting finger is an inactive object that may still name its last clip, so the
  // visibility is looked at first.
  static std::string ClipOf(const Ref<Finger>& finger) {
    return finger->object().active() ? finger->skeleton()->clip() : "(hidden)";
  }
  static float tap_seconds() { return *FingerUtils::TAP_ANIM_LENGTH; }

  std::string notes;
};

// Loop counts of 0 and -1 on the whole hint both mean one pass. A pass is the 0.5 second delay
// plus two taps, so three passes give six t and then one c.
TEST_F(HintsTest, AHintThatNobodyHoldsPlaysItsPassesAndFreesItsFinger) {
  for (const auto [loops, passes] : {std::pair{3, 3}, {0, 1}, {-1, 1}}) {
    notes.clear();
    // The leading colons pick the gesture; a plain Tap in a test is the fixture's touch on the
    // screen.
    FingerTutorial(::Tap(kHere).SetDelay(0.5f).SetLoops(2).OnStepComplete(Note('t')))
        .SetLoops(loops)
        .OnComplete(Note('c'))
        .Play();
    const auto fingers = FindComponents<Finger>(Among::All);
    // Still one finger in the second and third round: each hint takes up the one freed before it.
    ASSERT_EQ(fingers.size(), 1u);
    RunSeconds(0.4f);
    EXPECT_EQ(ClipOf(fingers[0]), "(hidden)");
    // Together with the 0.4 seconds above, this stops 0.1 seconds before the end of the last tap;
    // the 0.3 below then goes past it.
    RunSeconds(passes * (0.5f + 2 * tap_seconds()) - 0.5f);
    EXPECT_EQ(ClipOf(fingers[0]), "Tap");
    EXPECT_EQ(fingers[0]->object().xy(), kHere);
    RunSeconds(0.3f);
    EXPECT_EQ(ClipOf(fingers[0]), "(hidden)");
    EXPECT_EQ(notes, std::string(2 * passes, 't') + 'c');
  }
}

TEST_F(HintsTest, AChainHidesBetweenGesturesButNotBetweenPasses) {
  const FingerTutorial hint =
      FingerTutorial(::Tap(kHere), Zoom(kHere, ZoomType::Out)).SetLoops(2).OnComplete(Note('c'));
  const Ref<Finger> finger = hint.GetFinger();
  hint.Play();
  std::vector<std::string> seen;
  while (hint.IsPlaying()) {
    RunFrames();
    // Keeps a clip only when it differs from the last, so the list shows changes however many
    // frames each lasts. Zoom_Out is followed directly by Tap where the second pass begins.
    if (seen.empty() || seen.back() != ClipOf(finger)) seen.push_back(ClipOf(finger));
  }
  EXPECT_THAT(seen, ElementsAre("Tap", "(hidden)", "Zoom_Out", "Tap", "(hidden)", "Zoom_Out", "(hidden)"));
  EXPECT_EQ(notes, "c");
}

TEST_F(HintsTest, StoppingRunsNoCallbackAndStoppingAgainSparesTheFingersNextHint) {
  const FingerTutorial first(DragNDrop({kHere, Vec2(0)}, 1).OnComplete(Note('d')), Swipe(kHere, Directions::Up));
  const Ref<Finger> finger = first.GetFinger();
  // A hint holds its finger from the moment it is made, before it plays, so another hint must get
  // a different one.
  EXPECT_NE(FingerTutorial(::Tap(kHere)).GetFinger(), finger);
  first.OnComplete(Note('c')).Play();
  FingerManager::Add(first);
  RunSeconds(0.5f);
  FingerManager::KillAll();
  RunSeconds(3);
  EXPECT_EQ(ClipOf(finger), "(hidden)");

  // Endless, so that only a wrongly repeated stop could take the finger away before the check.
  const FingerTutorial second(Point(kHere, Directions::Left, 45).SetLoops(Tween::kEndless));
  EXPECT_EQ(second.GetFinger(), finger);
  second.Play();
  RunFrames();
  // The finger now belongs to the second hint. Stopping the first again must not touch it.
  first.Stop();
  RunFrames();
  EXPECT_EQ(ClipOf(finger), "Point_Left");
  EXPECT_NEAR(finger->object().angles().z, 45, 0.01f);
  EXPECT_EQ(notes, "");
}

TEST_F(HintsTest, AHintEndsSilentlyWithItsScene) {
  const FingerTutorial hint(Shake(kHere).SetParent(FindObject("A")), Swipe(kHere, Vec2(0)));
  hint.OnComplete(Note('c')).Play();
  FindObject("A")->set_position(Vec2(5, 5));
  RunFrames();
  // With a parent set, the finger goes where the parent goes and not to kHere.
  EXPECT_EQ(hint.GetFinger()->object().xy(), Vec2(5, 5));
  hint.NextStep();

  ASSERT_TRUE(Stage::LoadNow("Table"));
  RunSeconds(3);
  EXPECT_FALSE(hint.IsPlaying());
  // Every control must do nothing both on a hint whose scene is gone and on an empty one that
  // never had a gesture.
  for (const auto call : {&FingerTutorial::Pause, &FingerTutorial::Show, &FingerTutorial::Hide,
                          &FingerTutorial::NextStep, &FingerTutorial::Play, &FingerTutorial::Stop}) {
    (hint.*call)();
    (FingerTutorial().*call)();
  }
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(FingerTutorial(::Tap(kHere)).GetFinger());
}

TEST_F(HintsTest, AFingerHungBelowAnObjectEndsSilentlyWithIt) {
  // A lone gesture, and a chain in which only the first gesture hangs below the object: the second
  // must not start once the object is gone.
  const std::function<FingerTutorial(Ref<SceneObject>)> hints[] = {
      [](Ref<SceneObject> a) { return FingerTutorial(Twist(kHere, RotationType::ClockWise).SetParent(a)); },
      [](Ref<SceneObject> a) { return FingerTutorial(Zoom(kHere, ZoomType::In).SetParent(a), ::Tap(kHere)); },
  };
  for (const auto& make : hints) {
    // The round before destroyed A, so each round needs the scene afresh.
    ASSERT_TRUE(Stage::LoadNow("Table"));
    RunFrames();
    const FingerTutorial hint = make(FindObject("A")).SetLoops(3).OnComplete(Note('c')).OnUpdate(Note('u'));
    hint.Play();
    RunSeconds(0.3f);
    EXPECT_TRUE(hint.GetFinger()->object().IsWithin(*FindObject("A")));
    Destroy(FindObject("A"));
    RunFrames();
    // Drops the updates noted while the hint still played; from here on a single u would show that
    // it lives on.
    notes.clear();
    RunSeconds(5);
    EXPECT_FALSE(hint.IsPlaying());
    hint.Show();
    hint.NextStep();
    EXPECT_EQ(notes, "");
    const FingerTutorial next{::Tap(kHere)};
    next.Play();
    RunFrames();
    EXPECT_EQ(ClipOf(next.GetFinger()), "Tap");
  }
}

TEST_F(HintsTest, APausedSwipeStandsStillAndAHiddenHintKeepsUpdating) {
  const FingerTutorial hint = FingerTutorial(Swipe(Vec2(0), Vec2(0, -3))).OnUpdate(Note('u'));
  const Ref<Finger> finger = hint.GetFinger();
  finger->SetEulerAngle({0, 0, 25});
  hint.Play();
  RunSeconds(*FingerUtils::SWIPE_ANIM_LEENGTH / 2);
  hint.Pause();
  RunSeconds(5);
  EXPECT_EQ(ClipOf(finger), "Swipe_Down_Stationary");
  // Half of a swipe from 0 to -3 is -1.5, and five paused seconds must not move it.
  EXPECT_NEAR(finger->object().xy().y, -1.5f, 0.05f);
  // The 25 degrees set before Play are gone: a swipe sets the finger's rotation itself.
  EXPECT_EQ(finger->object().angles().z, 0);

  hint.Hide();
  notes.clear();
  RunFrames(3);
  // One update for each of the three frames, although nothing is visible.
  EXPECT_EQ(notes, "uuu");
  hint.Show();
  EXPECT_EQ(finger->skeleton()->time_scale(), 1);
  EXPECT_TRUE(RunUntil([&] { return finger->isAvaliable(); }, 3));
}

TEST_F(HintsTest, OnlySomeGesturesMayLeaveGameTime) {
  // With game time stopped, only a gesture that really runs outside it can finish. All three ask
  // for that, but just the hold of one second does; the tap and the hold of -1 do not complete.
  Time::set_scale(0);
  FingerTutorial(::Tap(kHere).SetUpdate(true)).OnComplete(Note('t')).Play();
  FingerTutorial(TapNHold(kHere, 1).SetUpdate(true)).OnComplete(Note('h')).Play();
  FingerTutorial(TapNHold(kHere, -1).SetUpdate(true)).OnComplete(Note('e')).Play();
  RunSeconds(5);
  EXPECT_EQ(notes, "h");
}

TEST_F(HintsTest, DragAndDropPressesCarriesAndLetsGoInEachCycle) {
  const FingerTutorial hint(DragNDrop({Vec2(0), Vec2(4, 0)}, 2)
                                .SetLoops(2)
                                .OnStart(Note('s'))
                                .OnWayPointChange(Note('w'))
                                .OnComplete(Note('c')));
  const Ref<Finger> finger = hint.GetFinger();
  const float press = *FingerUtils::TAP_DOWN_ANIM_LENGTH;
  const struct {
    float wait;
    const char* clip;
    // Each wait counts from the moment before. The carry takes 2 seconds over 4 units, so one
    // second into it the finger is at x = 2. In the second cycle it is back at 0 before it presses
    // again.
    float x;
  } moments[] = {{press / 2, "Tap_Down", 0}, {press / 2 + 1, "Tap_Down_Idle", 2}, {1 + press / 2, "Tap_Up", 4},
                 {press, "Tap_Down", 0},     {press / 2 + 1, "Tap_Down_Idle", 2}, {1.1f + press, "(hidden)", 4}};
  hint.Play();
  for (const auto& moment : moments) {
    RunSeconds(moment.wait);
    EXPECT_EQ(ClipOf(finger), moment.clip);
    EXPECT_NEAR(finger->object().xy().x, moment.x, 0.15f) << moment.clip;
  }
  // Each of the two cycles gives two starts and one way point, ssw, while the completion comes
  // once, after both.
  EXPECT_EQ(notes, "sswsswc");
}

TEST_F(HintsTest, DragAndDropKeepsToGameTimeAndToThePlaneItIsGiven) {
  Time::set_scale(0);
  const FingerTutorial held(DragNDrop({Vec2(0), Vec2(4, 0)}, 1).SetUpdate(true).OnComplete(Note('c')));
  held.Play();
  RunSeconds(5);
  // SetUpdate(true) has no effect on this gesture: five seconds with game time stopped neither
  // move nor finish it.
  EXPECT_EQ(notes, "");
  EXPECT_NEAR(held.GetFinger()->object().xy().x, 0, 1e-4f);
  held.Stop();
  Time::set_scale(1);

  const std::vector<Vec3> raised{{0, 0, 5}, {4, 0, 5}};
  // Full3D keeps the height of 5 from the way points, while Flat puts the finger at 0. x is 2 in
  // both, halfway through a carry of one second.
  for (const auto [mode, z] : {std::pair{PathMode::Full3D, 5.f}, {PathMode::Flat, 0.f}}) {
    const FingerTutorial hint(DragNDrop(raised, 1).SetPathMode(mode));
    hint.Play();
    RunSeconds(*FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.5f);
    EXPECT_NEAR(hint.GetFinger()->object().position().x, 2, 0.15f);
    EXPECT_EQ(hint.GetFinger()->object().position().z, z);
    hint.Stop();
  }
}

TEST_F(HintsTest, TheCallsKeptForOlderHintsChangeNothingOfWhatTheyShow) {
  const FingerTutorial tap = FingerTutorial(::Tap(kHere).SetLoops(2)).OnStepComplete(Note('s')).OnComplete(Note('c'));
  const Ref<Finger> finger = tap.GetFinger();
  const Ref<SceneObject> moving = RequireObject("B");
  finger->SetAttachToObject(moving, 1);
  tap.Play();
  RunSeconds(tap_seconds() / 2);
  moving->set_position(Vec3(3, 3, 0));
  RunFrames(2);
  EXPECT_EQ(finger->object().xy(), kHere);
  EXPECT_EQ(finger->object().parent(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return finger->isAvaliable(); }, 3));
  // The step callback set on the whole hint never runs, so there is no s, although the tap loops
  // twice.
  EXPECT_EQ(notes, "c");

  // The hand has one double tap, scaled or not.
  DoubleTap scaled(kHere, true);
  EXPECT_TRUE(scaled.scaleWhileTap());
  const FingerTutorial twice(std::move(scaled));
  twice.Play();
  RunFrames();
  EXPECT_EQ(ClipOf(twice.GetFinger()), "Double_Tap");
}

TEST_F(HintsTest, ShufflesDealEveryOrderAndCopiesStandApart) {
  std::map<std::array<int, 3>, int> arrays;
  std::map<std::vector<int>, int> lists;
  constexpr int kDeals = 600;
  for (int deal = 0; deal < kDeals; ++deal) {
    ++arrays[FingerUtils::Shuffle(std::array{1, 2, 3})];
    ++lists[FingerUtils::Shuffle(std::vector{1, 2, 3})];
  }
  ASSERT_EQ(arrays.size(), 6u);
  ASSERT_EQ(lists.size(), 6u);
  for (const auto& [order, count] : arrays)
    EXPECT_NEAR(count, kDeals / 6, kDeals / 15) << testing::PrintToString(order);
  for (const auto& [order, count] : lists) EXPECT_NEAR(count, kDeals / 6, kDeals / 15) << testing::PrintToString(order);

  const std::array<int, 2> array{1, 2};
  const std::vector<int> list{1, 2};
  auto array_copies = std::pair{FingerUtils::Copy(array), FingerUtils::CopyArray(array)};
  auto list_copies = std::pair{FingerUtils::Copy(list), FingerUtils::CopyList(list)};
  // Each copy is changed in a different place, so a copy that shared storage with its source or
  // its twin would show.
  array_copies.first[0] = array_copies.second[1] = 0;
  list_copies.first[0] = list_copies.second[1] = 0;
  // The extra parentheses keep the macro from splitting its arguments at the comma in the template
  // list.
  EXPECT_EQ(array, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  EXPECT_EQ(array_copies.first, (std::array<int, 2>{0, 2}));
  EXPECT_EQ(list_copies.second, (std::vector<int>{1, 0}));
}

TEST_F(HintsTest, TheDemoShowsOneGestureForEachTap) {
  const std::vector<std::string> gestures{"Circle_ClockWise",
                                          "Circle_CounterClockWise",
                                          "Tap_Down_Idle",
                                          "Double_Tap",
                                          "Tap_Down_Idle",
                                          "Tap_Down_Idle",
                                          "Tap_Down_Idle",
                                          "Tap_Down_Idle",
                                          "Swipe_Right_Stationary",
                                          "Tap",
                                          "Tap_Scaling",
                                          "Swipe_Right_Stationary",
                                          "Swipe_Left",
                                          "Swipe_Right",
                                          "Swipe_Up",
                                          "Swipe_Down",
                                          "Swipe_Down",
                                          "Shake",
                                          "Twist_ClockWise",
                                          "Twist_AntiClockWise",
                                          "Point_Right",
                                          "Point_Left",
                                          "Point_Up",
                                          "Point_Down",
                                          "Wipe",
                                          "Tap_Down_Idle",
                                          "Circle_ClockWise"};
  // The lookup has to include inactive objects, or it would not find Demo.
  FindObject("Demo", Among::All)->set_active(true);
  const Ref<Finger> finger = FindComponent<Finger>(Among::All);
  std::vector<std::string> seen;
  while (seen.size() < gestures.size()) {
    for (int frame = 0; frame < 6; ++frame) {
      RunSeconds(0.2f);
      Shot(fmt::format("gesture-{:02}-{}", seen.size(), frame));
    }
    // The clip is read 1.2 seconds into each gesture, so different gestures can give the same
    // entry, such as the several Tap_Down_Idle. The tap that follows moves the demo on.
    seen.push_back(ClipOf(finger));
    Tap(Vec2(100, 100));
  }
  EXPECT_THAT(seen, ElementsAreArray(gestures));
}

TEST_F(HintsTest, TheHandHasEveryClipThatAHintCanAskFor) {
  // Played only to bring a finger, and with it the hand's skeleton, into the scene.
  FingerTutorial(::Tap(kHere)).Play();
  const Ref<Finger> finger = FindComponent<Finger>(Among::All);
  ASSERT_TRUE(finger);
  // Relies on the values running from 0 without gaps and on None coming last; a new clip has to go
  // before it to be checked.
  for (int each = 0; each < static_cast<int>(Zuv_Tutorials::FingerAnimations::None); ++each) {
    const std::string_view clip = EnumName(static_cast<Zuv_Tutorials::FingerAnimations>(each));
    // A clip the hand lacks has no duration and counts as 0, so it fails here under its own name.
    EXPECT_GT(finger->skeleton()->Duration(clip).value_or(0), 0) << clip;
  }
}

}  // namespace
