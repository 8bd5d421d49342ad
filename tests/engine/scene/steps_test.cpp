/*
 * Runs coroutine sequences on a component and checks in which frame each step happens, and how a
 * sequence ends: by itself, by handle or name, with its object, or by an exception. Diary is both
 * the host of most sequences and their log; each note carries its frame number, and the order of
 * the notes is the order of events. A sequence does nothing until it is started or stepped, and
 * then runs up to its first wait at once. Tests therefore often expect a first note before a frame
 * has run.
 */
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A component that writes down what its sequences do, with the frame it happened in.
class Diary : public Component {
 public:
  // A note made in frame 12 by the late hook reads "late@12"; the tests search for exactly this
  // form.
  void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::frame())); }
  void OnLateFrame() override { Note("late"); }
  void OnRendered() override { Note("rendered"); }

  std::vector<std::string> notes;
};

// The parameters are taken by value because a coroutine copies them into its own frame. A
// reference to a temporary label would dangle after the first wait.
Steps WaitThenNote(Ref<Diary> diary, Wait wait, std::string label = "after") {
  diary->Note("first");
  co_await wait;
  diary->Note(label);
}

// Has no end of its own, so it runs until something outside stops it.
Steps NoteEachFrame(Ref<Diary> diary, std::string name) {
  for (;;) {
    diary->Note(name);
    co_await NextFrame();
  }
}

Steps Fail(Ref<Diary> diary) {
  diary->Note("failing");
  co_await NextFrame();
  throw std::runtime_error("the rope broke");
}

// The co_return is never reached, but it makes this function a coroutine. Without it the exception
// would leave the call itself, before Start had a sequence to run.
Steps FailAtOnce() {
  throw std::runtime_error("no rope");
  co_return;
}

// Takes a pointer because the handle gets its value only when Start returns. The first step runs
// inside Start, so the wait must come before the handle is used.
Steps StopSelfThenGoOn(Ref<Diary> diary, StepsHandle* handle) {
  co_await NextFrame();
  handle->Stop();
  diary->Note("stopped but finishing");
  co_await NextFrame();
  diary->Note("never");
}

// The notes go to a witness on another object, since the host's own diary is gone once its object
// is destroyed.
Steps DestroyHostThenGoOn(Ref<Diary> host, Ref<Diary> witness) {
  co_await NextFrame();
  Destroy(Ref<SceneObject>(host->object()));
  witness->Note("destroyed but finishing");
  co_await NextFrame();
  witness->Note("never");
}

// The fault comes after a wait, so it is thrown when the sequence is resumed and not while its
// caller is still starting it.
Steps Inner(Ref<Diary> diary, bool fail) {
  diary->Note("inner");
  co_await Seconds(0.1f);
  if (fail) throw std::runtime_error("inner fault");
  diary->Note("inner done");
}

Steps Outer(Ref<Diary> diary, bool fail) {
  try {
    co_await Inner(diary, fail);
    diary->Note("outer goes on");
  } catch (const std::runtime_error& error) {
    diary->Note(error.what());
  }
}

class StepsTest : public EngineTest {
 protected:
  StepsTest() {
    LoadScene("objects: [{name: Host}]");
    host_object = FindObject("Host");
    diary = host_object->Add<Diary>();
    // The hooks write notes in this frame, so the list is cleared after it and not before.
    RunFrames();
    diary->notes.clear();
  }

  // The notes that a sequence made, without those of the hooks.
  std::vector<std::string> StepNotes() const {
    std::vector<std::string> notes;
    for (const std::string& note : diary->notes) {
      if (!note.starts_with("late") && !note.starts_with("rendered")) notes.push_back(note);
    }
    return notes;
  }

  Ref<SceneObject> host_object;
  Ref<Diary> diary;
};

TEST_F(StepsTest, TheFirstStepRunsInsideStartAndEachWaitEndsOnItsFrame) {
  struct Case {
    const char* wait;
    std::function<Wait()> make;
    float time_scale;
    int frames_later;  // 0: within Start
  };
  bool flag = false;
  // With frames of 1/60 s, half a second is 30 frames; at half speed game time needs 60, and real
  // seconds still take 30 at scale 0. A condition that already holds does not even wait for the
  // next frame.
  const Case cases[] = {
      {"a frame", [] { return NextFrame(); }, 1, 1},
      {"no seconds", [] { return Seconds(0); }, 1, 1},
      {"half a second", [] { return Seconds(0.5f); }, 1, 30},
      {"half a second at half speed", [] { return Seconds(0.5f); }, 0.5f, 60},
      {"half a real second in a pause", [] { return RealSeconds(0.5f); }, 0, 30},
      {"a false condition", [] { return While([] { return false; }); }, 1, 0},
      {"a condition that comes true", [&] { return Until([&] { return flag; }); }, 1, 10},
      {"the end of the frame", [] { return EndOfFrame(); }, 1, 1},
  };
  for (const Case& each : cases) {
    diary->notes.clear();
    flag = false;
    Time::set_scale(each.time_scale);
    RunFrames();
    const int64_t start = Time::frame();
    diary->Start(WaitThenNote(diary, each.make()));
    ASSERT_EQ(StepNotes().at(0), fmt::format("first@{}", start)) << each.wait;
    // Nine frames pass before the flag is set, so the condition is first seen true in the tenth.
    // The 70 frames that follow leave room for the longest case, which takes 60.
    for (int frame = 1; frame < 10; ++frame) RunFrames();
    flag = true;
    RunFrames(70);
    EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("first"), fmt::format("after@{}", start + each.frames_later)))
        << each.wait;
  }
  Time::set_scale(1);
}

TEST_F(StepsTest, AFixedStepComesBeforeTheFrameHooksAndTheEndOfFrameAfterDrawing) {
  diary->Start(WaitThenNote(diary, EndOfFrame(), "end"));
  diary->Start(WaitThenNote(diary, NextFixedStep(), "fixed"));
  // Drops the "first" notes that both sequences wrote inside Start.
  diary->notes.clear();
  // The fixed step is 0.02 s and a frame 1/60 s, so some frames have none.
  ASSERT_TRUE(RunUntil(
      [&] { return std::ranges::any_of(diary->notes, [](auto& note) { return note.starts_with("fixed"); }); }, 0.1f));
  // Gives a note's place in the list, and the size of the list if it is missing. A smaller place
  // means that it happened earlier.
  const auto at = [&](std::string_view note) { return std::ranges::find(diary->notes, note) - diary->notes.begin(); };
  const std::string frame = std::to_string(Time::frame());
  EXPECT_LT(at("fixed@" + frame), at("late@" + frame));
  EXPECT_THAT(diary->notes, testing::Contains(testing::StartsWith("end@")));
  const auto end = std::ranges::find_if(diary->notes, [](auto& note) { return note.starts_with("end@"); });
  // Cuts off the four characters of "end@" and leaves the frame number, to find the drawing of
  // that same frame.
  const std::string end_frame = end->substr(4);
  EXPECT_GT(end - diary->notes.begin(), at("rendered@" + end_frame));
}

TEST_F(StepsTest, ASequenceThatStopsItselfOrDestroysItsHostFinishesItsStep) {
  StepsHandle handle;
  handle = diary->Start(StopSelfThenGoOn(diary, &handle));
  RunFrames(3);
  EXPECT_FALSE(handle.running());
  EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("stopped but finishing")));

  const Ref<Diary> witness = SceneObject::Create("Witness")->Add<Diary>();
  diary->Start(DestroyHostThenGoOn(diary, witness));
  RunFrames(4);
  EXPECT_FALSE(host_object);
  EXPECT_THAT(witness->notes, testing::Contains(HasSubstr("destroyed but finishing")));
  // The step that destroyed the host ran to its next wait, but the sequence was not resumed after
  // it.
  EXPECT_THAT(witness->notes, testing::Not(testing::Contains(HasSubstr("never"))));
}

TEST_F(StepsTest, DeactivatingTheObjectEndsThemButDisablingTheComponentDoesNot) {
  const StepsHandle kept = diary->Start(NoteEachFrame(diary, "kept"));
  diary->set_enabled(false);
  RunFrames(2);
  EXPECT_TRUE(kept.running());
  // One note comes from Start and one from each of the two frames. The hooks add none, because
  // they do not run on a disabled component.
  EXPECT_THAT(diary->notes, ElementsAre(HasSubstr("kept"), HasSubstr("kept"), HasSubstr("kept")));

  // Also when a parent is switched off.
  const Ref<SceneObject> room = SceneObject::Create("Room");
  host_object->set_parent(room);
  room->set_active(false);
  EXPECT_FALSE(kept.running());
  diary->notes.clear();
  RunFrames(2);
  // Switching the room on again does not revive the sequence: one ended by deactivation stays
  // ended.
  room->set_active(true);
  RunFrames(2);
  EXPECT_THAT(StepNotes(), testing::IsEmpty());
  // And one cannot start on an inactive object.
  host_object->set_active(false);
  EXPECT_FALSE(diary->Start(NoteEachFrame(diary, "inactive")).running());
  // Not even the first step was run, though Start was called.
  EXPECT_THAT(diary->notes, testing::IsEmpty());
}

TEST_F(StepsTest, SequencesStopByHandleOrNameAndDelayedCallsByNameApart) {
  // Two sequences may share a name, and Stop with that name ends both. The delayed call "walk" is
  // kept apart from them and stays pending.
  const StepsHandle a = diary->Start("walk", NoteEachFrame(diary, "a"));
  const StepsHandle b = diary->Start("walk", NoteEachFrame(diary, "b"));
  const StepsHandle c = diary->Start("talk", NoteEachFrame(diary, "c"));
  int calls = 0;
  diary->CallLater("walk", 0.1f, [&] { ++calls; });
  // Adds 10 where the other call adds 1, so the sum tells which of them ran: 1 means "walk" alone.
  diary->CallLater("wave", 0.1f, [&] { calls += 10; });

  c.Stop();
  diary->Stop("walk");
  EXPECT_FALSE(a.running() || b.running() || c.running());
  EXPECT_TRUE(diary->IsCallPending("walk"));
  diary->CancelCalls("wave");
  EXPECT_FALSE(diary->IsCallPending("wave"));
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);

  // A delayed call counts game time, and ends with its component only.
  diary->CallLater("late", 0.5f, [&] { ++calls; });
  diary->StopAllSteps();
  Time::set_scale(0);
  // At scale 0 a second of frames adds nothing to game time, so the call with its 0.5 s is still
  // waiting afterwards. Then 0.6 s at normal speed are enough.
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  Time::set_scale(1);
  RunSeconds(0.6f);
  EXPECT_EQ(calls, 2);
  diary->CallLater(1, [&] { ++calls; });
  Destroy(Ref<Component>(diary));
  RunSeconds(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(StepsTest, AFailureEndsOnlyItsSequenceAndIsLoggedWithTheObject) {
  const StepsHandle failing = diary->Start("climb", Fail(diary));
  const StepsHandle other = diary->Start(NoteEachFrame(diary, "other"));
  // The exception is thrown in the first step, inside Start. It is logged there instead of
  // reaching the caller, and the handle that comes back has already ended.
  EXPECT_FALSE(diary->Start(FailAtOnce()).running());
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("no rope"), HasSubstr("Host"))));
  RunFrames(2);
  EXPECT_FALSE(failing.running());
  EXPECT_TRUE(other.running());
  // The log entry names the sequence too when it was started under a name.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("the rope broke"), HasSubstr("Host"), HasSubstr("climb"))));
}

TEST_F(StepsTest, AnAwaitedSequenceStartsAtOnceAndHandsItsFailureToItsCaller) {
  for (const bool fail : {false, true}) {
    diary->notes.clear();
    diary->Start(Outer(diary, fail));
    // Inner's first step runs within Start as well, without a frame in between.
    EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("inner")));
    RunSeconds(0.2f);
    if (fail) {
      EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("inner"), HasSubstr("inner fault")));
    } else {
      EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("inner"), HasSubstr("inner done"), HasSubstr("outer goes on")));
    }
  }
  // Waiting on a handle ends with that sequence.
  const StepsHandle walking = diary->Start(NoteEachFrame(diary, "walk"));
  bool waited = false;
  // The handle and the pointer are parameters and not captures. The lambda is a temporary that is
  // gone after this statement, while parameters are copied into the coroutine's frame and last as
  // long as it does.
  diary->Start([](StepsHandle handle, bool* done) -> Steps {
    co_await handle;
    *done = true;
  }(walking, &waited));
  RunFrames(3);
  EXPECT_FALSE(waited);
  walking.Stop();
  RunFrames(1);
  EXPECT_TRUE(waited);
}

TEST_F(StepsTest, OneSteppedByHandSeesItsWaitsAndItsFailure) {
  Steps steps = Inner(diary, true);
  EXPECT_THAT(StepNotes(), testing::IsEmpty());
  // Step returns true when the sequence has stopped at a wait, which can then be read, and false
  // when it has run to its end.
  ASSERT_TRUE(steps.Step());
  EXPECT_EQ(steps.wait().kind, Wait::Kind::Seconds);
  EXPECT_FLOAT_EQ(steps.wait().seconds, 0.1f);
  // Stepping by hand does not sit out the 0.1 s: the next Step goes on at once. The exception
  // comes out of Step itself, and the sequence counts as done.
  EXPECT_THROW(steps.Step(), std::runtime_error);
  EXPECT_TRUE(steps.done());

  Steps good = Inner(diary, false);
  EXPECT_TRUE(good.Step());
  EXPECT_FALSE(good.Step());
  EXPECT_THAT(StepNotes(), ElementsAre(HasSubstr("inner"), HasSubstr("inner"), HasSubstr("inner done")));
}

}  // namespace
