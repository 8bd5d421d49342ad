/*
 * Opens a small map's book from its cover by tapping the age buttons, then checks what is shown,
 * what can be tapped and what is saved. The scene text wires the controller to its objects by
 * name, so a renamed object must be renamed there too. Each test starts from the closed book and
 * takes another way on: into a level, into a long wait, or back to the cover while the book is
 * still opening.
 */
#include "game/shell/main_menu_controller.h"

#include "engine/storage/preferences.h"
#include "framework/core/analytics_manager.h"
#include "game/shell/menu_scene_controller.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// A small map whose book opens from its cover: two levels, a path to each, the family and the two age buttons.
constexpr std::string_view kCoverMap = R"(
objects:
  - {name: Main Camera, tag: MainCamera, at: [0, 0, -10], components: {Camera: {}}}
  - name: Book
    components:
      Animator:
        clips:
          idle: {length: 1}
          Start_book_menu: {length: 0.5, parts: {.: {scale: {0: 1, 0.5: 1.05}}}}
          Close_book_menu 1: {length: 0.5, parts: {.: {scale: {0: 1.05, 0.5: 1}}}}
          Close_book_menu: {length: 0.5}
    children:
      - name: List_1
      - {name: Scene_1, at: [-3, 0], components: {BoxCollider: {size: [2, 2]}}}
      - {name: Scene_2, at: [3, 0], components: {BoxCollider: {size: [2, 2]}}}
      - name: WayScene1
        components: {MenuWay: {}}
        children: [{name: "1", active: false}, {name: "2", active: false}]
      - name: WayScene2
        components: {MenuWay: {}}
        children: [{name: "1", active: false}]
      - {name: Way_Zuna1, at: [-1, -2]}
      - {name: Way_Marvik1, at: [1, -2]}
      - {name: Way_mama1, at: [2, -2]}
      - {name: Way_papa1, at: [-2, -2]}
  - {template: cast/zuna, at: [-6, -3]}
  - {template: cast/marvik, at: [-5, -3]}
  - {template: cast/mother, name: Brulo_mama, at: [5, -3]}
  - {template: cast/father, name: Brulo_papa, at: [6, -3]}
  - name: Cover
    components: {Canvas: {}}
    children:
      - {name: Younger, rect: {at: [-300, 0], size: 200}, components: {UiImage: {}, UiButton: {}}}
      - {name: Older, rect: {at: [300, 0], size: 200}, components: {UiImage: {}, UiButton: {}}}
      - {name: YoungerBadge, rect: {at: [-300, 150], size: 80}, components: {UiImage: {}, Animator: {clips: {AnButtonAgePressed: {length: 0.3}}}}}
      - {name: OlderBadge, rect: {at: [300, 150], size: 80}, components: {UiImage: {}, Animator: {clips: {AnButtonAgePressed: {length: 0.3}}}}}
      - {name: BackButton, rect: {pin: TopLeft, at: [120, -120], size: 180}, components: {UiImage: {}, UiButton: {}}}
  - name: Map
    components:
      MainMenuController:
        animBook_Menu: Book
        btnBack: BackButton
        ButtonAge2: Younger
        ButtonAge4: Older
        _age2Animator: YoungerBadge
        _age4Animator: OlderBadge
        zunaController: Zuna
        marvikController: Marvik
        mamaController: Brulo_mama
        papaController: Brulo_papa
        levels: [Scene_1, Scene_2]
)";

class MainMenuControllerTest : public GameTest {
 protected:
  MainMenuControllerTest() {
    AddScene("CoverMap", kCoverMap);
    // Only the first level needs a scene to load, because no test gets into the second.
    AddScene("Scene1", "objects: []");
    StartGame("CoverMap");
    // Gives the scene a second to settle, so each test begins with the cover at rest.
    RunSeconds(1);
  }

  // Takes a path as well as a name, which the tests need because both ways have a child called 1.
  bool Shown(std::string_view name) { return Drive(fmt::format("find {}", name))["found"]["active"].AsBool(); }
  // Counts lines and not matches, so a line that holds the text twice still counts once.
  static int TimesLogged(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
};

TEST_F(MainMenuControllerTest, AnAgeButtonOpensTheBookOnceAndTheMapStartsALevel) {
  EXPECT_FALSE(IsTarget("Scene_1"));  // The book is closed.
  Tap("Younger");
  EXPECT_FALSE(Shown("Younger"));
  EXPECT_FALSE(Shown("Older"));
  // The younger button saves 1 and sets game mode 2, while the older one saves 0 and sets mode 5.
  EXPECT_EQ(Preferences::GetInt("controlIsHard"), 1);
  EXPECT_EQ(Zuv::AnalyticsManager::game_mode(), 2);
  // One tap must be handled once: a second line in the log would mean that the book was opened
  // twice.
  EXPECT_EQ(TimesLogged(logged(), "controlIsHard = 1"), 1);

  // The opening clip lasts 0.5 s, which leaves a second for the path to be drawn.
  RunSeconds(1.5f);
  EXPECT_TRUE(Shown("WayScene1/1"));  // The first level is next, and its path is drawn.
  EXPECT_FALSE(Shown("WayScene2/1"));
  EXPECT_FALSE(IsTarget("Scene_2"));  // Locked.
  Tap("Scene_1");
  // A tap on the map object Scene_1 loads the scene named Scene1, without the underscore.
  EXPECT_TRUE(RunUntilScene("Scene1", 3));
}

TEST_F(MainMenuControllerTest, AnOpenBookWaitsForTheChildWithoutHelp) {
  Tap("Older");
  // Waits three seconds past the automatic start, so staying in CoverMap shows that an open book
  // never picks a level for the child within that time.
  RunSeconds(MenuSceneController::kAutoStartSeconds + 3);
  EXPECT_EQ(scene(), "CoverMap");
  EXPECT_TRUE(IsTarget("Scene_1"));
}

TEST_F(MainMenuControllerTest, BackSoonAfterAnAgeButtonClosesTheBookAndShowsTheCoverAgain) {
  Tap("Older");
  EXPECT_EQ(Preferences::GetInt("controlIsHard"), 0);
  EXPECT_EQ(Zuv::AnalyticsManager::game_mode(), 5);
  // 0.3 s falls inside the 0.5 s opening clip, so the tap on Back comes while the book is still
  // opening.
  RunSeconds(0.3f);
  Tap("BackButton");
  RunSeconds(0.5f);
  // Half a second after Back the cover's buttons are still hidden. They are back by 1.1 s, so the
  // cover returns with a delay and not at the tap.
  EXPECT_FALSE(Shown("Younger"));
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Younger"));
  EXPECT_TRUE(Shown("Older"));
  EXPECT_TRUE(Shown("Zuna"));
  EXPECT_FALSE(Shown("WayScene1/1"));  // The opening never went on to the map.
  // The level is out of reach again, just as it was before the first tap.
  EXPECT_FALSE(IsTarget("Scene_1"));
}

}  // namespace
