#include <thread>

#include "engine/storage/preferences.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/safe_event.h"
#include "framework/core/service_container.h"
#include "framework/core/utils.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace Zuv;

class ServicesTest : public GameTest {
 protected:
  ServicesTest() {
    AddScene("Quiet", "objects: []");
    AddScene("Next", "objects: []");
    StartGame("Quiet");
  }

  Action Note(std::string what) {
    return [notes = notes_, what] { notes->push_back(what); };
  }
  std::vector<std::string> TakeNotes() { return std::exchange(*notes_, {}); }

  std::shared_ptr<std::vector<std::string>> notes_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(ServicesTest, ASubscriberMayChangeTheEventWhileItIsCalled) {
  struct Case {
    const char* name;
    std::function<void(SafeEvent<>&, const std::vector<Action>&)> during_b;
    std::vector<std::string> first, second;
  };
  const Case cases[] = {
      {"removes a later one", [](SafeEvent<>& event, auto& all) { event -= all[2]; }, {"a", "b", "d"}, {"a", "b", "d"}},
      {"removes itself", [](SafeEvent<>& event, auto& all) { event -= all[1]; }, {"a", "b", "c", "d"}, {"a", "c", "d"}},
      {"clears", [](SafeEvent<>& event, auto&) { event.Clear(); }, {"a", "b"}, {}},
      {"throws",
       [](SafeEvent<>&, auto&) { throw std::runtime_error("broken"); },
       {"a", "b", "c", "d"},
       {"a", "c", "d"}},
  };
  for (const Case& each : cases) {
    SafeEvent<> event;
    std::vector<Action> all{Note("a"), nullptr, Note("c"), Note("d")};
    all[1] = [&, note = Note("b")] {
      note();
      each.during_b(event, all);
    };
    for (const Action& subscriber : all) event += subscriber;
    event += all[0];
    event.Invoke();
    EXPECT_EQ(TakeNotes(), each.first) << each.name;
    event.Invoke();
    EXPECT_EQ(TakeNotes(), each.second) << each.name;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("SafeEvent runtime_error - broken"));
}

TEST_F(ServicesTest, WhoSubscribesDuringInvokeAndClearWaitsForTheNextCall) {
  SafeEvent<> event;
  event += [&, note = Note("first")] {
    note();
    event += Note("later");
  };
  event.InvokeAndClear();
  EXPECT_THAT(TakeNotes(), ElementsAre("first"));
  event.InvokeAndClear();
  EXPECT_THAT(TakeNotes(), ElementsAre("later"));
  EXPECT_FALSE(event);
}

TEST_F(ServicesTest, QueuedWorkRunsInOrderAtTheNextFrameAndAFailureStopsNothing) {
  NextFrameCall::Add(Note("a"));
  NextFrameCall::Add([] { throw std::logic_error("bad"); });
  NextFrameCall::Add([this] { NextFrameCall::Add(Note("queued by c")); });
  NextFrameCall::Add(nullptr);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a"));
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("queued by c"));
  EXPECT_THAT(TakeErrors(), ElementsAre("NextFrameCall Add empty Action", "NextFramecall logic_error - bad"));

  for (int i = 0; i < 3; ++i) NextFrameCall::SavePrefs();
  EXPECT_TRUE(NextFrameCall::Contains(&Preferences::Save));
  NextFrameCall::Add([] { NextFrameCall::SavePrefs(); });
  RunFrames(1);
  EXPECT_TRUE(NextFrameCall::Contains(&Preferences::Save));
  RunFrames(1);
  EXPECT_FALSE(NextFrameCall::Contains(&Preferences::Save));
}

TEST_F(ServicesTest, WorkFromAnotherThreadRunsOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> on_main = 0, elsewhere = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        NextFrameCall::Add([&] { ++(std::this_thread::get_id() == main ? on_main : elsewhere); });
      }
    });
  }
  RunFrames(3);
  for (std::thread& thread : threads) thread.join();
  RunFrames(1);
  EXPECT_EQ(on_main, 200);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(ServicesTest, DelayedCallsKeepToTheirClockAndTheirScene) {
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note("never"), 0), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);

  RunFrames(1);
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note("next frame"), 0).running());
  DelayedCallHandler::Invoke(Note("with the scene"), 0.5f);
  DelayedCallHandler::Invoke(Note("outlasts it"), 0.5f, false, true);
  DelayedCallHandler::InvokeRepeating(Note("tick"), 0.2f, true, true);
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("next frame"));
  Stage::LoadNow("Next");
  RunSeconds(0.45f);
  EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick"));

  // Game time stands still in the pause; real time goes on.
  Time::set_scale(0);
  RunSeconds(1);
  EXPECT_THAT(TakeNotes(), testing::AllOf(testing::SizeIs(testing::Ge(4)), testing::Each("tick")));
  Time::set_scale(1);
  RunSeconds(0.1f);
  EXPECT_THAT(TakeNotes(), ElementsAre("outlasts it"));
}

TEST_F(ServicesTest, TheContainerCannotBeDestroyedAndADuplicateServiceGoes) {
  const Ref<SceneObject> container = ServiceContainer::container();
  AgentObject<NextFrameCall>::Destroy(container);
  EXPECT_THAT(TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
  const Ref<NextFrameCall> first = NextFrameCall::agent();
  const Ref<NextFrameCall> second = container->Add<NextFrameCall>();
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(NextFrameCall::agent(), first);
  EXPECT_TRUE(container);
}

TEST_F(ServicesTest, SmallUtilities) {
  const std::pair<const char*, const char*> html[] = {{"don&#8217;t", "dont"},
                                                      {"plain text", "plain text"},
                                                      {"a&#1;&#2;b&#", "ab&#"},
                                                      {"&#&#;x", "x"},
                                                      {"&#12", "&#12"}};
  for (const auto& [text, expected] : html) EXPECT_EQ(Utils::UnencodeHtml(text), expected) << text;

  EXPECT_EQ(Utils::CalcMultiplier(0, 5, 0), 0);
  EXPECT_EQ(Utils::CalcMultiplier(2, -2, 2), 2);
  EXPECT_EQ(Utils::CalcMultiplier(Vec3(0, 0, 0), Vec3(3, 4, 0), 5), 1);
  EXPECT_THAT(Utils::CopyAndAddToEnd<int>({}, 7), ElementsAre(7));
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{4, 5}), "Length = 2\n0:\t4\n1:\t5\n");

  EXPECT_TRUE(Utils::HasTimePassed("dateVersLastCheck", 1, true));
  for (const char* broken : {"", "soon", "-1x", "123456789012345678901234567890"}) {
    Preferences::SetString("dateVersLastCheck", broken);
    EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 1, false)) << broken;
  }
  Utils::SetCurrentTimeToPref("dateVersLastCheck");
  EXPECT_LT(std::stoll(Preferences::GetString("dateVersLastCheck")), 0);
  EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 0, true));
  RunSeconds(0.1f);
  EXPECT_TRUE(Utils::HasTimePassed("dateVersLastCheck", 0, false));
  EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 1, true));
}

}  // namespace
