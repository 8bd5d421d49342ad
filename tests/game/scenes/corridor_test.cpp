/*
 * Runs the shipped Scene5 under fixed seeds and checks the row of doors it lays out, the sign that
 * turns on a door and the sound of the trolley. Start keeps the scene's instance, through which
 * the tests reach the queue of doors. The layout is tried with ten seeds, while the door and sound
 * tests use seed 1.
 */
#include "game/scenes/scene5/corridor.h"

#include "engine/audio/sound_source.h"
#include "game/prelude.h"
#include "support/game_test.h"

namespace {

// The corridor as it is shipped, with a chance of its own.
class CorridorTest : public GameTest, public testing::WithParamInterface<std::uint64_t> {
 protected:
  void Start(std::uint64_t seed) {
    // Has to come before StartGame, so that the scene makes its draws from this seed.
    host().settings().seed = seed;
    StartGame("Scene5");
    RunFrames(2);
    corridor_ = Scene5::instance();
  }

  Ref<Scene5> corridor_;
};

float RootX(const Scene5_Door& door) { return door.root().xy().x; }

// Slot i is 6 + 9 i along the corridor; the doors that are not visited go 200 slots back.
TEST_P(CorridorTest, PutsTheResidentsInARowWithTheFamilysDoorLastAndTheRestAway) {
  Start(GetParam());
  const int count = corridor_->targetDoorsCountInScene;
  ASSERT_TRUE(count == 2 || count == 3);
  // The queue holds the residents and then the family's door: a count of 3 gives four doors, at 6,
  // 15, 24 and 33, numbered 1 to 4.
  ASSERT_EQ(corridor_->list_doorsQueue.size(), count + 1);

  std::set<std::string> wanted;
  for (int slot = 0; slot <= count; ++slot) {
    const Scene5_Door& door = *corridor_->list_doorsQueue[slot];
    EXPECT_FLOAT_EQ(RootX(door), 6 + 9.f * slot);
    EXPECT_EQ(door.currrentTextMeshRoomNumber->text(), std::to_string(slot + 1));
    EXPECT_EQ(door.thisDoorType == DoorType::brulo, slot == count);
    if (slot < count) wanted.insert(door.myWantedThing.thingName);
  }
  EXPECT_EQ(wanted.size(), count) << "each resident wants something else";
  EXPECT_FALSE(wanted.contains("Flowers")) << "the spare is never wanted";

  for (const Ref<Scene5_Door>& door : FindComponents<Scene5_Door>()) {
    // Works out as 6 - 1800 = -1794.
    if (std::ranges::count(corridor_->list_doorsQueue, door) == 0) EXPECT_FLOAT_EQ(RootX(*door), 6 - 9.f * 200);
  }
}
INSTANTIATE_TEST_SUITE_P(, CorridorTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

using CorridorDoorTest = CorridorTest;

// The alias gives the fixture a second suite name for tests without a parameter; GetParam has no
// value here, so the seed is passed directly.
TEST_F(CorridorDoorTest, OnlyTheTurnedSignShowsItsFace) {
  Start(1);
  const auto face_shown = [](const Scene5_Door& door) { return door.TableFace->active(); };
  Scene5_Door& first = *corridor_->list_doorsQueue[0];
  Scene5_Door& second = *corridor_->list_doorsQueue[1];
  first.Action(corridor_->zunaController);
  RunSeconds(0.2f);
  EXPECT_FALSE(face_shown(first)) << "the sign is still turning";
  RunSeconds(0.2f);
  EXPECT_TRUE(face_shown(first));
  EXPECT_FALSE(face_shown(second));
}

using CorridorSoundTest = CorridorTest;

TEST_F(CorridorSoundTest, TheTrolleyRumblesOnlyWhileItRollsWithTheSoundOn) {
  Start(1);
  const auto rumbles = [] { return Require<SoundSource>("Telega_")->playing(); };
  EXPECT_FALSE(rumbles());
  ASSERT_TRUE(RunUntil([&] { return Require<Animator>("Telega_")->enabled(); }, 20));
  RunFrames(2);
  EXPECT_TRUE(rumbles());
  // The trolley goes on rolling through both switches, so the rumble must come back without a new
  // start.
  StaticParams::set_isSound(false);
  RunFrames();
  EXPECT_FALSE(rumbles());
  StaticParams::set_isSound(true);
  RunFrames(2);
  EXPECT_TRUE(rumbles());
}

}  // namespace
