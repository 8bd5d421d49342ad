/*
 * Starts sequences, delayed calls and tweens on objects of a small scene and checks that they are
 * listed for their host or owner until they finish or the host is destroyed.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/sequences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where each runs, what it is called, and whether it is a delayed call.
std::vector<std::string> Pending() {
  std::vector<std::string> all;
  for (const Sequences::Pending& each : Sequences::All()) {
    // Work started without a name leaves a trailing space, as in "Bed/Pillow ".
    all.push_back(fmt::format("{} {}{}", each.host->object().path(), each.name, each.delayed_call ? " later" : ""));
  }
  return all;
}

// Waits, and is then done.
class Sleeper : public Component {
 public:
  static void Describe(Schema<Sleeper>&) {}
};

Steps Nap(float seconds) { co_await Seconds(seconds); }

class PendingWorkTest : public EngineTest {
 protected:
  PendingWorkTest() {
    catalog().Add<Sleeper>();
    // The catalog must know Sleeper before this scene names it.
    LoadScene("objects: [{name: Bed, children: [{name: Pillow, components: {Sleeper: {}}}]}]");
    sleeper = Require<Sleeper>("Pillow");
  }

  Ref<Sleeper> sleeper;
};

TEST_F(PendingWorkTest, SequencesAndDelayedCallsAreListedUntilTheyEndOrTheirHostDies) {
  sleeper->Start("nap", Nap(1));
  sleeper->Start(Nap(3));
  sleeper->CallLater("wake", 2, [] {});
  EXPECT_THAT(Pending(), ElementsAre("Bed/Pillow nap", "Bed/Pillow ", "Bed/Pillow wake later"));
  // At 1.5 s the nap of 1 s is over; at 2.5 s the call due at 2 s has run too, leaving the
  // sequence of 3 s.
  RunSeconds(1.5f);
  EXPECT_THAT(Pending(), ElementsAre("Bed/Pillow ", "Bed/Pillow wake later"));
  RunSeconds(1);
  EXPECT_THAT(Pending(), ElementsAre("Bed/Pillow "));
  sleeper->CallLater(5, [] {});
  // Loading another scene destroys Pillow, which drops both the sequence and the call that is
  // still 5 s off.
  LoadScene("objects: []");
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(PendingWorkTest, TweensAreFoundByTheirOwner) {
  const Ref<SceneObject> bed = FindObject("Bed");
  tween::MoveX(bed, 1, 1);
  tween::Timer(sleeper, 2);
  tween::CallInRealSeconds(0.5f, [] {});
  EXPECT_EQ(tween::AllOf(bed).size(), 1u);
  EXPECT_EQ(tween::AllOf(sleeper).size(), 1u);
  // The timed call was given no owner, so it is listed under the active scene.
  EXPECT_EQ(tween::AllOf(Stage::active_scene()).size(), 1u);
  RunSeconds(1.5f);
  EXPECT_THAT(tween::AllOf(bed), IsEmpty());
  // After 1.5 s only the timer of 2 s is left.
  EXPECT_EQ(tween::AllOf(sleeper).size(), 1u);
  EXPECT_THAT(tween::AllOf(Stage::active_scene()), IsEmpty());
}

}  // namespace
