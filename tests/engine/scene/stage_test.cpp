/*
 * Requests scene loads and unloads, advances the app by frames, and checks which objects exist and
 * which scene is active after each step. The fixture registers three scenes as text and records
 * each change of the active scene as "from>to" in one list, which some tests compare as a whole at
 * their end. LoadNow shows its result at once, while Load, LoadAsync and Unload need RunFrames
 * before theirs can be seen. The last test starts the app itself, to see entry points run before
 * and after the first scene.
 */
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StageTest : public EngineTest {
 protected:
  StageTest() {
    AddScene("Harbour", "objects: [{name: Boat}]");
    AddScene("Island", "objects: [{name: Palm}]");
    // The key "nmae" is wrong on purpose: loading this scene has to fail with the "unknown key"
    // error checked further down.
    AddScene("Broken", "objects: [{nmae: Rock}]");
    // Before the first load there is no scene to come from, so the first entry reads ">Harbour".
    Stage::OnActiveSceneChanged +=
        [this](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); };
  }

  static std::string Active() { return Stage::active_scene()->name(); }

  std::vector<std::string> changes;
};

TEST_F(StageTest, AnAsynchronousLoadShowsNineTenthsForAFrameAndMayBeHeldThere) {
  ASSERT_TRUE(Stage::LoadNow("harbour"));
  // The order of the two passes matters: the first goes from Harbour to Island, and the held one
  // starts from there and goes back.
  for (const bool held : {false, true}) {
    const auto load = Stage::LoadAsync(held ? "Harbour" : "Island");
    ASSERT_TRUE(load);
    load->allow_activation = !held;
    EXPECT_EQ(load->progress, 0);
    RunFrames();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->done);
    EXPECT_EQ(Active(), held ? "Island" : "Harbour");
    if (held) {
      // A held load stays at 0.9 however many frames pass, and the old scene's objects live on
      // until activation is allowed.
      RunFrames(5);
      EXPECT_FLOAT_EQ(load->progress, 0.9f);
      EXPECT_TRUE(FindObject("Palm"));
      load->allow_activation = true;
    }
    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(Active(), held ? "Harbour" : "Island");
    EXPECT_EQ(static_cast<bool>(FindObject("Boat")), held);
    EXPECT_EQ(static_cast<bool>(FindObject("Palm")), !held);
  }
  EXPECT_THAT(changes, ElementsAre(">Harbour", "Harbour>Island", "Island>Harbour"));
}

TEST_F(StageTest, AnAddedSceneJoinsTheOthersAndLeavesWithoutThem) {
  ASSERT_TRUE(Stage::LoadNow("Harbour"));
  const auto added = Stage::LoadAsync("Island", LoadMode::Additive);
  RunFrames(2);
  ASSERT_TRUE(added->done);
  EXPECT_TRUE(FindObject("Boat") && FindObject("Palm"));
  EXPECT_EQ(Active(), "Harbour");
  // New objects go to the active scene.
  Stage::set_active_scene(Stage::FindScene("island"));
  // Gull belongs to Island because Island is active when it is created, so the unload below takes
  // it away together with Palm.
  EXPECT_EQ(SceneObject::Create("Gull")->scene(), Stage::FindScene("Island"));

  const auto gone = Stage::Unload("Island");
  ASSERT_TRUE(gone);
  RunFrames();
  EXPECT_TRUE(gone->done);
  EXPECT_FALSE(FindObject("Palm") || FindObject("Gull"));
  // Unloading the active scene makes the remaining one active, which is the third entry in the
  // list of changes.
  EXPECT_EQ(Active(), "Harbour");
  // Harbour is now the last scene loaded, and that one cannot be unloaded.
  EXPECT_FALSE(Stage::Unload("Harbour"));
  EXPECT_FALSE(Stage::Unload("Nowhere"));
  EXPECT_THAT(changes, ElementsAre(">Harbour", "Harbour>Island", "Island>Harbour"));

  // An empty scene takes new objects too, and a load in place of all others ends it.
  const Ref<Scene> empty = Stage::CreateEmpty("Scratch");
  Stage::set_active_scene(empty);
  SceneObject::Create("Note");
  EXPECT_TRUE(FindObject("Note"));
  ASSERT_TRUE(Stage::Load("Island"));
  // Load has only been accepted here; the old scenes go in the next frame.
  EXPECT_TRUE(FindObject("Note"));
  RunFrames();
  // A Ref turns false once the thing it refers to is gone.
  EXPECT_FALSE(empty);
  EXPECT_FALSE(FindObject("Note") || FindObject("Boat"));
}

TEST_F(StageTest, AKeptObjectOutlivesEveryLoad) {
  ASSERT_TRUE(Stage::LoadNow("Harbour"));
  // The object begins as a child of Boat, which goes with Harbour, so keeping it must also detach
  // it.
  const Ref<SceneObject> music = SceneObject::Create("Music", FindObject("Boat"));
  Stage::KeepAcrossScenes(music);
  EXPECT_FALSE(music->parent());
  for (const char* next : {"Island", "Harbour"}) {
    ASSERT_TRUE(Stage::Load(next));
    RunFrames();
    EXPECT_EQ(Active(), next);
  }
  EXPECT_TRUE(music);
  EXPECT_EQ(FindObject("Music"), music);
}

TEST_F(StageTest, TheListNamesTheScenesAndABadNameOrFileIsRefused) {
  const auto names = Stage::scene_names();
  // Only the tail of the list is compared, so scenes listed before the fixture's own do not
  // matter.
  EXPECT_THAT(std::vector(names.end() - 3, names.end()), ElementsAre("Harbour", "Island", "Broken"));
  EXPECT_TRUE(Stage::CanLoad("ISLAND"));
  EXPECT_FALSE(Stage::CanLoad("Atlantis"));
  // Positions count from 0, so size - 1 is Broken and size - 2 is Island.
  ASSERT_TRUE(Stage::Load(static_cast<int>(names.size()) - 2));
  RunFrames();
  EXPECT_EQ(Active(), "Island");

  EXPECT_FALSE(Stage::Load(static_cast<int>(names.size())));
  EXPECT_FALSE(Stage::LoadAsync("Atlantis"));
  EXPECT_FALSE(Stage::Load("Broken"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene at position"), HasSubstr("no scene \"Atlantis\""),
                                        AllOf(HasSubstr("Broken.yaml:1:"), HasSubstr("unknown key \"nmae\""))));
  RunFrames();
  EXPECT_EQ(Active(), "Island");
}

// Stands outside the fixture because the entry points below are lambdas without captures. It
// outlives a single run of the test, hence the clear at its start.
std::vector<std::string> entries;

TEST_F(StageTest, EntryPointsRunAroundTheFirstSceneAndOneThatThrowsStopsNoOther) {
  entries.clear();
  catalog().before_first_scene.push_back(
      [] { entries.push_back("before, Boat " + std::to_string(!!FindObject("Boat"))); });
  // Registered after one entry point and before the phase of another, so both notes below prove
  // that the exception stopped neither the start nor the later call.
  catalog().before_first_scene.push_back([] { throw std::runtime_error("no water"); });
  catalog().after_first_scene.push_back(
      [] { entries.push_back("after, Boat " + std::to_string(!!FindObject("Boat"))); });
  ASSERT_TRUE(running_app().Start("Harbour"));
  EXPECT_THAT(entries, ElementsAre("before, Boat 0", "after, Boat 1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no water")));

  RestartApp();
  EXPECT_FALSE(running_app().Start("Atlantis"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Atlantis")));
}

}  // namespace
