/*
 * Feeds raw presses, moves, releases and keys through InputFeed or the fixture's helpers, runs
 * frames, and reads back what Input reports. Feeding alone changes nothing that Input tells: a
 * frame has to run first, and one frame may take only part of what is queued. Most cases therefore
 * compare a frame-by-frame story of the pointer, written by Pointer.
 */
#include "engine/input/input.h"

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  // What the pointer does in each of the next frames, with its x.
  std::vector<std::string> Pointer(int frames) {
    // Runs the frames itself, so a second call goes on where the first stopped. The states are
    // tried in order: a frame that reports both a cancel and a release is told as "canceled".
    std::vector<std::string> story;
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      const char* state = Input::PointerWentDown()   ? "down"
                          : Input::PointerCanceled() ? "canceled"
                          : Input::PointerWentUp()   ? "up"
                          : Input::PointerHeld()     ? "held"
                                                     : "none";
      story.push_back(fmt::format("{} {}", state, Input::pointer_position().x));
    }
    return story;
  }
};

TEST_F(InputTest, WhatHappensWithinOneFrameIsSpreadOutSoThatNothingIsLost) {
  // Both moves merge into one "held 30", but a press and a release never share a frame, so these
  // six calls take five frames and leave the sixth idle.
  InputFeed::Press(0, {10, 10});
  InputFeed::Move(0, {20, 10});
  InputFeed::Move(0, {30, 10});
  InputFeed::Release(0);
  InputFeed::Press(1, {40, 10});
  InputFeed::Release(1);
  EXPECT_THAT(Pointer(6), ElementsAre("down 10", "held 30", "up 30", "down 40", "up 40", "none 40"));
}

TEST_F(InputTest, TouchesTellTheirPhaseAndMovementFromTheBottomLeft) {
  InputFeed::Press(4, {100, 20});
  InputFeed::Press(7, {500, 700});
  RunFrames();
  ASSERT_EQ(Input::touch_count(), 2);
  // The feed counts y from the top and Input from the bottom: 720 - 20 = 700. So the move from 700
  // to 690 below is a delta of +10.
  EXPECT_EQ(Input::touch(0).position, Vec2(100, 700));

  InputFeed::Move(7, {510, 690});
  RunFrames();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::touch(1).delta, Vec2(10, 10));

  InputFeed::Release(7);
  EXPECT_THAT(Pointer(1), ElementsAre("held 100"));
  EXPECT_THROW(Input::touch(2), std::out_of_range);
}

TEST_F(InputTest, ASecondFingerBecomesThePointerOnlyAfterTheFirstHasLetGo) {
  TouchDown({10, 10}, 0);
  TouchDown({90, 10}, 1);
  InputFeed::Release(0);
  InputFeed::Release(1);
  // The second finger has also lifted by the time the pointer is free, so no "down 90" follows.
  EXPECT_THAT(Pointer(2), ElementsAre("up 10", "none 10"));

  TouchDown({10, 10}, 0);
  TouchDown({90, 10}, 1);
  InputFeed::Release(0);
  // The handover takes two frames: the first finger's "up", then the second's "down" at its own
  // place.
  EXPECT_THAT(Pointer(3), ElementsAre("up 10", "down 90", "held 90"));
}

TEST_F(InputTest, TheHandThatHoldsTheTabletGivesWayToANewTouch) {
  TouchDown({10, 10}, 0);
  RunSeconds(1);
  // After 2.1 seconds with only 3 pixels of movement, the first touch counts as resting, and the
  // new press takes the pointer from it with a cancel instead of an "up".
  TouchMove({13, 10}, 0);  // No hand is quite still.
  RunSeconds(1.1f);
  InputFeed::Press(1, {90, 10});
  EXPECT_THAT(Pointer(2), ElementsAre("canceled 13", "down 90"));

  // The finger that lost the pointer can still move and lift without disturbing the new one.
  InputFeed::Move(0, {50, 10});
  InputFeed::Release(0);
  EXPECT_THAT(Pointer(2), ElementsAre("held 90", "held 90"));
}

TEST_F(InputTest, AFingerThatDragsKeepsThePointerAndARestingPalmNeverGetsIt) {
  TouchDown({10, 10}, 0);
  RunSeconds(1.5f);
  // Finger 0 is down for 3 seconds here as well, but the 50 pixels in between keep it from
  // counting as resting.
  TouchMove({60, 10}, 0);
  RunSeconds(1.5f);
  InputFeed::Press(1, {90, 10});
  EXPECT_THAT(Pointer(2), ElementsAre("held 60", "held 60"));

  // Finger 1 has now lain still for over 2 seconds, so it doesn't inherit the pointer. It is never
  // released, yet the touch count drops to 0.
  RunSeconds(2.1f);
  InputFeed::Release(0);
  EXPECT_THAT(Pointer(3), testing::Each(testing::Not(testing::StartsWith("down"))));
  EXPECT_EQ(Input::touch_count(), 0);
}

TEST_F(InputTest, ACancelLostFocusAndTheBackgroundAllLetGo) {
  const std::function<void()> ways[] = {
      [] { InputFeed::Cancel(0); },
      [this] { running_app().set_focused(false); },
      [this] {
        running_app().set_in_background(true);
        running_app().set_in_background(false);
      },
  };
  for (const auto& interrupt : ways) {
    // The interruption comes before any frame has seen the press. The press is still reported, and
    // the cancel follows one frame later.
    InputFeed::Press(0, {10, 10});
    interrupt();
    EXPECT_THAT(Pointer(3), ElementsAre("down 10", "canceled 10", "none 10"));
  }
}

TEST_F(InputTest, APressWhoseLastReleaseWasLostLetsGoFirst) {
  TouchDown({10, 10});
  // Finger 0 is already down, so its second press first cancels the old touch at 10 and goes down
  // at 50 a frame later.
  InputFeed::Press(0, {50, 10});
  EXPECT_THAT(Pointer(2), ElementsAre("canceled 10", "down 50"));
}

TEST_F(InputTest, AMouseHoversButALiftedFingerIsGone) {
  Tap({10, 10});
  EXPECT_FALSE(Input::pointer_present());
  InputFeed::Hover({70, 10});
  EXPECT_THAT(Pointer(1), ElementsAre("none 70"));
  EXPECT_TRUE(Input::pointer_present());
}

TEST_F(InputTest, ATouchOnABarCountsAtThePicturesEdge) {
  Screen::Resize(2000, 600);
  // Half of the 2000 pixels maps to 650, so the picture is 1300 wide with a bar of 350 on either
  // side. The press at 100 lies on the left bar and is clamped to 0; the move gives 1000 - 350 =
  // 650.
  InputFeed::Press(0, {100, 300});
  InputFeed::Move(0, {1000, 300});
  EXPECT_THAT(Pointer(2), ElementsAre("down 0", "held 650"));
}

TEST_F(InputTest, OnlyEscapeAndTypingReachTheGameOutsideTheEditor) {
  for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::Editor}) {
    host().settings().platform = platform;
    PressKey(Key::S);
    EXPECT_EQ(Input::KeyWentDown(Key::S), platform == Platform::Editor);
    PressKey(Key::Escape);
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape) && Input::KeyHeld(Key::Escape));
    InputFeed::Type("да");
    PressKey(Key::Backspace);
    // Backspace arrives as the character \b within the typed text, in the order in which it was
    // fed.
    EXPECT_EQ(Input::typed_text(), "да\b");
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
  }
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndIsLetGoWithTheFocus) {
  InputFeed::PressKey(Key::Escape);
  RunFrames();
  // A second press with no release between them is a repeat: the key stays held but doesn't go
  // down again.
  InputFeed::PressKey(Key::Escape);
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
  EXPECT_TRUE(Input::KeyHeld(Key::Escape));
  running_app().set_focused(false);
  RunFrames();
  EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

}  // namespace
