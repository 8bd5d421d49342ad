/*
 * Puts raw preference texts on disk and checks what the map and the control setting make of them.
 * Store restarts the app before it replaces the file, and StartWith goes on to open the menu and
 * let it settle. One parameterised test covers the marks of a level, and the other two cover the
 * choice of control and the idle help. In these cases only the integer 1 counts as a set mark.
 */
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/shell/menu_scene_controller.h"
#include "game/shell/progress.h"
#include "support/game_test.h"

namespace {

// The map as it reads preferences that an earlier run, another version or a damaged file left.
class BookMapTest : public GameTest {
 protected:
  // Before the new run reads them, and after the last one has saved its own.
  void Store(std::string_view stored) {
    RestartApp();
    Files::Write(Device::data_folder() + "/preferences.json", stored);
  }

  void StartWith(std::string_view stored) {
    Store(stored);
    for (const char* level : {"Scene1", "Scene2", "Scene3"}) {
      if (!Stage::CanLoad(level)) AddScene(level, "objects: []");
    }
    StartGame("MainMenu");
    RunSeconds(3);
  }

  // Levels count from zero, so Level(1) is the one named Scene2.
  const MenuSceneController::MenuLevelParams& Level(size_t index) const {
    return (*MenuSceneController::Instance)->levels().at(index);
  }
};

enum class State { locked, next, passed };

struct Stored {
  std::string_view json;
  State taxi_level;
};

class StoredLevels : public BookMapTest, public testing::WithParamInterface<Stored> {};

TEST_P(StoredLevels, OnlyAOneMarksALevel) {
  StartWith(GetParam().json);
  const MenuSceneController::MenuLevelParams& taxi = Level(1);
  EXPECT_EQ(taxi.levelName, "Scene2");
  EXPECT_EQ(taxi.isThisLevelPassed, GetParam().taxi_level == State::passed);
  EXPECT_EQ(taxi.isThisNextLevel, GetParam().taxi_level == State::next);
  // A level can be tapped when it is next or already passed, and only a locked one is out of
  // reach.
  EXPECT_EQ(IsTarget("Scene_2"), GetParam().taxi_level != State::locked);
  // The first level is always open, and that is saved.
  EXPECT_TRUE(IsTarget("Scene_1"));
  // Read from the file and not through Preferences, so this shows that the mark reached the disk.
  EXPECT_EQ(Json::Parse(Files::Read(Device::data_folder() + "/preferences.json"))["Scene1"].AsInteger(-1), 1);
}

// A bad Scene2_passed does not lock the level: Scene2 is still 1, so it counts as next. The last
// value, 99999999999, does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    , StoredLevels,
    testing::Values(Stored{R"({})", State::locked}, Stored{R"({"Scene1_passed": 1, "Scene2": 1})", State::next},
                    Stored{R"({"Scene1_passed": 1, "Scene2": 1, "Scene2_passed": 1})", State::passed},
                    Stored{R"({"Scene2": "1"})", State::locked}, Stored{R"({"Scene2": 2})", State::locked},
                    Stored{R"({"Scene2": 1.0})", State::locked}, Stored{R"({"Scene2": true})", State::locked},
                    Stored{R"({"Scene2": 1, "Scene2_passed": "yes"})", State::next},
                    Stored{R"({"Scene2": 1, "Scene2_passed": 99999999999})", State::next}));

TEST_F(BookMapTest, AControlThatNoVersionWritesIsTheOlderChildsDragging) {
  const std::pair<std::string_view, bool> cases[] = {
      {R"({"controlIsHard": 1})", true},
      {R"({"controlIsHard": 0})", false},
      {R"({})", false},
      {R"({"controlIsHard": 7})", false},
      {R"({"controlIsHard": "1"})", false},
      {R"({"controlIsHard": -1})", false},
      {R"({"controlIsHard": [1]})", false},
      {R"([1, 2])", false},
  };
  for (const auto& [stored, taps] : cases) {
    // No scene is needed here, because the control setting is read straight from the stored text.
    Store(stored);
    EXPECT_EQ(Progress::IsTapControl(), taps) << stored;
    // A damaged text may log errors, so they are taken before the next case.
    TakeErrors();
  }
}

TEST_F(BookMapTest, TheIdleHelpStopsOnlyForAGameThatIsReallyCompleted) {
  StartWith(R"({"GameFullyCompleted": "no"})");
  RunSeconds(MenuSceneController::kFingerSeconds);
  EXPECT_TRUE(app::FindInScenes("MapFinger")->active());

  StartWith(R"({"GameFullyCompleted": 1})");
  // Runs one second past the automatic start, so a scene that is still MainMenu shows that no
  // level began by itself.
  RunSeconds(MenuSceneController::kAutoStartSeconds + 1);
  EXPECT_FALSE(app::FindInScenes("MapFinger")->active());
  EXPECT_EQ(scene(), "MainMenu");
}

}  // namespace
