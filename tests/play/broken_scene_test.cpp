// A level whose scene lacks one of the family still says who is missing, and its buttons still lead home.
#include "play/levels.h"

namespace {

TEST_F(Player, ALevelThatLacksOneOfTheFamilyNamesHerAndItsHomeButtonStillWorks) {
  StartFresh({});
  AddMissingScenes();
  AddScene("Scene6", R"(
objects:
  - {name: Main Camera, tag: MainCamera, at: [0, 0, -10], components: {Camera: {}}}
  - {template: scenes/common/level}
  - {template: cast/marvik}
  - {template: cast/mother}
  - {template: cast/father}
  - {name: Scene6, components: {Scene6: {}}}
)");
  StartGame("Scene6");
  RunSeconds(1);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Zuna"));

  GoHome();
  EXPECT_EQ(scene(), "MainMenu");
}

}  // namespace
