// A new player's first road: the age choice, the map and the first level, kept after a restart.
#include "play/levels.h"

namespace {

TEST_F(Player, TheFirstLevelIsPlayedFromAFreshStartAndKeptAfterARestart) {
  StartFresh({});
  StartGame();
  TapWhenReady("Older");
  WaitForScene("MainMenu");
  TapWhenReady("Scene_1");
  WaitForScene("Scene1");
  PlayArrival(*this);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-1", "zb-2"}));

  RestartGame();
  WaitForScene("ButtonMenu");
  EXPECT_TRUE(HasPassed("Scene1"));
  TapWhenReady("Older");
  WaitForScene("MainMenu");
  EXPECT_TRUE(HasPassed("Scene1"));
}

}  // namespace
