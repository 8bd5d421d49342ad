/*
 * Checks the services that the rest of the framework leans on: events, the next-frame queue,
 * delayed calls, the screen fade, the stack of ordered views and the container that holds the
 * service objects. The fixture starts a game with an empty scene, so the tests only have to
 * advance frames or seconds and look at what was noted. Many cases make a callback throw or change
 * the very list that is being walked, since the services must carry on and log the failure. The
 * order of notes matters as much as their content.
 */
#include <thread>

#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/ordered_views_manager.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/safe_event.h"
#include "framework/core/service_container.h"
#include "framework/core/service_fade.h"
#include "framework/core/utils.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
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
    // Runs inside subscriber b, in the middle of the event's walk. The two lists are what the
    // first and the second Invoke() should note.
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
    // The second slot is filled afterwards, because b refers to the finished list in order to
    // remove subscribers from it.
    std::vector<Action> all{Note("a"), nullptr, Note("c"), Note("d")};
    all[1] = [&, note = Note("b")] {
      note();
      each.during_b(event, all);
    };
    for (const Action& subscriber : all) event += subscriber;
    // Subscribing the same action twice has no effect: "a" is expected once per call.
    event += all[0];
    event.Invoke();
    EXPECT_EQ(TakeNotes(), each.first) << each.name;
    event.Invoke();
    EXPECT_EQ(TakeNotes(), each.second) << each.name;
  }
  // The throwing subscriber is dropped after its first failure, so the second call runs without it
  // and a single error is logged.
  EXPECT_THAT(TakeErrors(), ElementsAre("SafeEvent runtime_error - broken"));
}

TEST_F(ServicesTest, WhoSubscribesDuringInvokeAndClearWaitsForTheNextCall) {
  SafeEvent<> event;
  event += [&, note = Note("first")] {
    note();
    // Added during the walk, this subscriber is neither called now nor lost in the clearing. The
    // next call runs it and leaves the event empty.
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
  // Work queued by queued work waits one more frame, so an action that queues itself again cannot
  // hold up the current one.
  NextFrameCall::Add([this] { NextFrameCall::Add(Note("queued by c")); });
  NextFrameCall::Add(nullptr);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a"));
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("queued by c"));
  // The empty action is reported first, because Add() refuses it at once while the other error
  // arises a frame later.
  EXPECT_THAT(TakeErrors(), ElementsAre("NextFrameCall Add empty Action", "NextFramecall logic_error - bad"));

  for (int i = 0; i < 3; ++i) NextFrameCall::SavePrefs();
  EXPECT_TRUE(NextFrameCall::Contains(&Preferences::Save));
  NextFrameCall::Add([] { NextFrameCall::SavePrefs(); });
  RunFrames(1);
  // The saves queued above have run by now; what is found here is the one queued from inside the
  // queue, which runs a frame later.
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
  // The threads must have ended before the last frame. Otherwise a late Add() could stay in the
  // queue and the total fall short of 4 * 50 = 200.
  for (std::thread& thread : threads) thread.join();
  RunFrames(1);
  EXPECT_EQ(on_main, 200);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(ServicesTest, DelayedCallsKeepToTheirClockAndTheirScene) {
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note("never"), 0), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);

  RunFrames(1);
  // Without a delay the call goes to the next frame, and there is no running coroutine to hand
  // back.
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note("next frame"), 0).running());
  DelayedCallHandler::Invoke(Note("with the scene"), 0.5f);
  DelayedCallHandler::Invoke(Note("outlasts it"), 0.5f, false, true);
  // The third argument chooses real time and the fourth lets the call outlive its scene. The call
  // that sets neither is gone after the load below.
  DelayedCallHandler::InvokeRepeating(Note("tick"), 0.2f, true, true);
  RunFrames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("next frame"));
  Stage::LoadNow("Next");
  RunSeconds(0.45f);
  // Ticks fall at 0.2 and 0.4 s. The one-shot call due at 0.5 s has used 0.45 s of its game time
  // and needs the last part after the pause.
  EXPECT_THAT(TakeNotes(), ElementsAre("tick", "tick"));

  // Game time stands still in the pause; real time goes on.
  Time::set_scale(0);
  RunSeconds(1);
  EXPECT_THAT(TakeNotes(), testing::AllOf(testing::SizeIs(testing::Ge(4)), testing::Each("tick")));
  Time::set_scale(1);
  RunSeconds(0.1f);
  EXPECT_THAT(TakeNotes(), ElementsAre("outlasts it"));
}

// Writes down what the fade tells it, and may fail at it.
struct FadeWatcher : Tracked, IFadeCallbackReceiver {
  explicit FadeWatcher(std::shared_ptr<std::vector<std::string>> notes) : notes(std::move(notes)) {}
  void OnScreenBeganToGetDark() override { Note("dark"); }
  void OnScreenBecameFullyVisible() override { Note("clear"); }
  void Note(const char* what) {
    // Throws before it notes anything, so a failing watcher leaves its trace only in the error
    // log.
    if (fails) throw std::runtime_error("watcher broke");
    notes->push_back(what);
  }
  std::shared_ptr<std::vector<std::string>> notes;
  bool fails = false;
};

// Writes down each time it is told to show ("+") or to hide ("-").
struct View : Tracked, IOrderedView {
  View(std::string name, std::vector<std::string>& told) : name(std::move(name)), told(told) {}
  void OnVisibilityChanged(bool visible) override {
    if (fails) throw std::runtime_error("view broke");
    told.push_back(name + (visible ? "+" : "-"));
  }
  std::string name;
  // All views of a test write to one list, which shows the order in which they were told.
  std::vector<std::string>& told;
  bool fails = false;
};

TEST_F(ServicesTest, TheFadeTellsWhenTheScreenDarkensAndClearsAndKeepsToRealTime) {
  const auto alpha = [] {
    const Ref<ServiceFade>& fade = ServiceFade::agent();
    // An inactive fade reads as -1, which no real alpha can be, so a fade that has switched itself
    // off differs from one that stands at 0.
    return fade->object().active() ? fade->Get<CanvasGroup>()->alpha() : -1;
  };
  FadeWatcher watcher(notes_), broken(notes_);
  broken.fails = true;
  ServiceFade::AddReceiver(&broken);
  ServiceFade::AddReceiver(&watcher);
  // A receiver added twice is still told once, as the single "dark" below shows. The broken one
  // comes first and must not keep the others from being told.
  ServiceFade::AddReceiver(&watcher);

  // Game time stands still in the pause; the fade does not.
  Time::set_scale(0);
  ServiceFade::FadeScreen(1, 0.5f, Note("covered"));
  EXPECT_THAT(TakeNotes(), ElementsAre("dark"));
  EXPECT_EQ(alpha(), 0);
  RunSeconds(0.45f);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunSeconds(0.1f);
  EXPECT_THAT(TakeNotes(), ElementsAre("covered"));
  EXPECT_EQ(alpha(), 1);

  // A new fade ends the running one where it stands, with its callback, and goes on from there.
  ServiceFade::FadeScreen(0, 0.5f, Note("first"));
  RunSeconds(0.25f);
  ServiceFade::FadeScreen(0, 0.5f, Note("second"));
  EXPECT_THAT(TakeNotes(), ElementsAre("first"));
  // The interrupted fade stays at half. The new one still takes its full 0.5 s for the remaining
  // half: nothing has happened after 0.4 s, and it is done after 0.55 s.
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  RunSeconds(0.4f);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunSeconds(0.15f);
  EXPECT_THAT(TakeNotes(), ElementsAre("clear", "second"));
  EXPECT_EQ(alpha(), -1);
  EXPECT_THAT(logged(), Contains("ServieFade ► The current dimming operation is interrupted to start a new one."));

  // Without a duration the alpha is set at once, and half a cover tells nobody.
  ServiceFade::FadeScreen(0.5f, 0, Note("half"));
  EXPECT_THAT(TakeNotes(), ElementsAre("half"));
  EXPECT_EQ(ServiceFade::agent()->Get<CanvasGroup>()->alpha(), 0.5f);
  // The receiver that failed was told each time, and stays.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("ServiceFade runtime_error - watcher broke", "ServiceFade runtime_error - watcher broke"));
}

TEST_F(ServicesTest, OnlyTheHighestOrderOfViewsShowsAndAnAdHidesThemAll) {
  std::vector<std::string> told;
  const auto take = [&] { return std::exchange(told, {}); };
  View a("a", told), b("b", told), c("c", told), d("d", told), e("e", told);

  // -1 keeps its order in an empty stack, and is 1 in any other; 0 is one above the top.
  OrderedViewsManager::AddView(&a, -1);
  OrderedViewsManager::AddView(&b, -1);
  // The new top is shown before the old one is hidden. The orders are now -1 for a and 1 for b, so
  // c with 0 gets 2.
  EXPECT_THAT(take(), ElementsAre("a+", "b+", "a-"));
  OrderedViewsManager::AddView(&c, 0);
  EXPECT_THAT(take(), ElementsAre("c+", "b-"));
  // Adding a view again at the order it would already have changes nothing and tells nobody.
  OrderedViewsManager::AddView(&c, 0);
  EXPECT_THAT(take(), IsEmpty());

  // Below the top a view is hidden at once; at the top's order it shows beside it.
  OrderedViewsManager::AddView(&d, 1);
  EXPECT_THAT(take(), ElementsAre("d-"));
  EXPECT_THAT(logged(), Contains(HasSubstr("Ordered Views: You added new View with low order and call hide. "
                                           "Your order: 1 < top order: 2 of ")));
  // The view moves from order 1 to 2 instead of being listed twice. The newest of the top order is
  // told first.
  OrderedViewsManager::AddView(&d, 2);
  EXPECT_THAT(take(), ElementsAre("d+", "c+", "b-"));

  ADS::Core::AdsInterop::set_isFullscreenAdVisible(true);
  // Under an ad each view is told to hide, whether it was showing or not. Afterwards the top order
  // shows again and the others are told once more to hide.
  EXPECT_THAT(take(), ElementsAre("d-", "c-", "b-", "a-"));
  ADS::Core::AdsInterop::set_isFullscreenAdVisible(false);
  EXPECT_THAT(take(), ElementsAre("d+", "c+", "b-", "a-"));

  // When the top leaves, the next order shows; a view that fails leaves too.
  OrderedViewsManager::RemoveView(&d);
  EXPECT_THAT(take(), ElementsAre("c+", "b-"));
  e.fails = true;
  OrderedViewsManager::AddView(&e, 0);
  // The failing view had taken the top with order 3. Once it has been removed, c is told to show
  // again although it was never told to hide.
  EXPECT_THAT(take(), ElementsAre("c+", "b-"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Ordered View runtime_error - view broke"));
  OrderedViewsManager::RemoveView(&c);
  EXPECT_THAT(take(), ElementsAre("b+", "a-"));
}

TEST_F(ServicesTest, TheContainerCannotBeDestroyedAndADuplicateServiceGoes) {
  const Ref<SceneObject> container = ServiceContainer::container();
  AgentObject<NextFrameCall>::Destroy(container);
  EXPECT_THAT(TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
  const Ref<NextFrameCall> first = NextFrameCall::agent();
  // A second copy on the same container removes itself within a frame, and agent() goes on naming
  // the first.
  const Ref<NextFrameCall> second = container->Add<NextFrameCall>();
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(NextFrameCall::agent(), first);
  EXPECT_TRUE(container);

  // An empty subscription brings up no service.
  host().settings().may_turn_upright = true;
  OrientationMonitor::OnOrientationChanged += nullptr;
  EXPECT_FALSE(OrientationMonitor::agent());
  OrientationMonitor::OnOrientationChanged += [] {};
  EXPECT_TRUE(OrientationMonitor::agent());
}

TEST_F(ServicesTest, SmallUtilities) {
  // Codes are removed, not decoded, from "&#" to the next semicolon. In "&#&#;x" the first "&#"
  // reaches to that semicolon, so only "x" is left, while a code that is never closed stays as it
  // is.
  const std::pair<const char*, const char*> html[] = {{"don&#8217;t", "dont"},
                                                      {"plain text", "plain text"},
                                                      {"a&#1;&#2;b&#", "ab&#"},
                                                      {"&#&#;x", "x"},
                                                      {"&#12", "&#12"}};
  for (const auto& [text, expected] : html) EXPECT_EQ(Utils::UnencodeHtml(text), expected) << text;

  // The distance is divided by the third argument whatever the direction: 4 / 2 = 2 and 5 / 5 = 1.
  // A divisor of 0 gives 0.
  EXPECT_EQ(Utils::CalcMultiplier(0, 5, 0), 0);
  EXPECT_EQ(Utils::CalcMultiplier(2, -2, 2), 2);
  EXPECT_EQ(Utils::CalcMultiplier(Vec3(0, 0, 0), Vec3(3, 4, 0), 5), 1);
  EXPECT_THAT(Utils::CopyAndAddToEnd<int>({}, 7), ElementsAre(7));
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{4, 5}), "Length = 2\n0:\t4\n1:\t5\n");

  // The last argument is the answer when no date can be read. The broken texts cover an empty one,
  // letters, a number with a tail and one too large for 64 bits.
  EXPECT_TRUE(Utils::HasTimePassed("dateVersLastCheck", 1, true));
  for (const char* broken : {"", "soon", "-1x", "123456789012345678901234567890"}) {
    Preferences::SetString("dateVersLastCheck", broken);
    EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 1, false)) << broken;
  }
  Utils::SetCurrentTimeToPref("dateVersLastCheck");
  // The stored number is negative, so the reader has to accept a leading minus sign although it
  // rejects "-1x".
  EXPECT_LT(std::stoll(Preferences::GetString("dateVersLastCheck")), 0);
  // In these three checks the fallback is the opposite of the expected answer, so the result must
  // come from the stored time. With a span of 0, some time still has to go by.
  EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 0, true));
  RunSeconds(0.1f);
  EXPECT_TRUE(Utils::HasTimePassed("dateVersLastCheck", 0, false));
  EXPECT_FALSE(Utils::HasTimePassed("dateVersLastCheck", 1, true));
}

}  // namespace
