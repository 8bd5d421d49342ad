/*
 * Checks references that empty with their target, events and their handlers, and slots that are
 * reset between apps. The listeners add up what they hear, so a sum shows which handlers ran and
 * how often.
 */
#include "support/engine_test.h"

namespace {

struct Listener : Tracked {
  void Hear(int value) { sum += value; }
  void HearTwice(int value) { sum += 2 * value; }
  int sum = 0;
};

using EventTest = EngineTest;

TEST_F(EventTest, ARefEmptiesWithItsTargetAndThenThrows) {
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> ref = *listener, copy = ref;
  EXPECT_EQ(ref->sum, 0);
  listener.reset();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->Hear(1), EmptyReference);
}

TEST_F(EventTest, DelegatesCompareByTargetAndMethod) {
  Listener a, b;
  Event<int> event;
  event += {&a, &Listener::Hear};
  event += {&a, &Listener::HearTwice};
  event += {&b, &Listener::Hear};
  event -= {&a, &Listener::Hear};
  event(5);
  // Only HearTwice is left on this target, so 5 counts as 10; the same method on the other target
  // is untouched.
  EXPECT_EQ(a.sum, 10);
  EXPECT_EQ(b.sum, 5);
}

TEST_F(EventTest, SubscribingAddsAndThenTakesAwayTheSameHandler) {
  static StaticEvent<int> event;
  Listener listener;
  Subscribe(event, {&listener, &Listener::Hear}, true);
  event(3);
  Subscribe(event, {&listener, &Listener::Hear}, false);
  event(4);
  EXPECT_EQ(listener.sum, 3);
  EXPECT_TRUE((*event).empty());
}

TEST_F(EventTest, AHandlerEndsWithItsTargetOrOwner) {
  auto listener = std::make_unique<Listener>();
  Event<int> event;
  event += {listener.get(), &Listener::Hear};
  // A lambda has no target of its own, so it is tied to the owner given with it.
  event += {listener.get(), [](int) { FAIL(); }};
  listener.reset();
  event(1);
  EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, AnEventSurvivesAnyChangeDuringACall) {
  Listener removed, added, last;
  auto event = std::make_unique<Event<int>>();
  *event += [&](int value) {
    // The second call destroys the event while it is running, and the handlers after this one are
    // then not reached.
    if (value == 2) return event.reset();
    *event -= {&removed, &Listener::Hear};
    // Makes the list of handlers grow while it is being called. Handlers added during a call wait
    // for the next one.
    for (int i = 0; i < 50; ++i) *event += {&added, &Listener::Hear};
  };
  *event += {&removed, &Listener::Hear};
  *event += {&last, &Listener::Hear};
  (*event)(1);
  (*event)(2);
  EXPECT_EQ(removed.sum, 0);
  EXPECT_EQ(added.sum, 0);
  EXPECT_EQ(last.sum, 1);
}

TEST(SlotTest, StartsAfreshForTheNextApp) {
  static Slot<int> number{7};
  static StaticEvent<> event;
  *number = 1;
  event += [] { FAIL(); };
  ResetSlots();
  EXPECT_EQ(*number, 7);
  // The handler that would fail is gone after the reset.
  event();
  ResetSlots();
}

}  // namespace
