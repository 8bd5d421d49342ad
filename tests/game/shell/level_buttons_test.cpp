#include "engine/animation/animator.h"
#include "game/prelude.h"
#include "game/shell/static_params.h"
#include "services/ads/ads_manager.h"
#include "support/game_test.h"

namespace {

class LevelButtonsTest : public GameTest {
 protected:
  LevelButtonsTest() {
    AddScene("Yard", R"(
drawing: cast/buttons.svg
objects:
  - {name: Eye, components: {Camera: {}}}
  - {template: scenes/common/level}
  - name: Panel
    active: false
    children:
      - {name: Hides, components: {BannerControllerOnPanel: {takeAction: hideOnEnable}}}
      - {name: Shows, components: {BannerControllerOnPanel: {takeAction: showOnDisable}}}
)");
    if (!Stage::CanLoad("MainMenu")) AddScene("MainMenu", "objects: []");
    StartGame("Yard");
    RunFrames();
  }

  // The menu button slides the music and home buttons out, and back in.
  void TapMenu(bool opens) {
    Tap("ButtonMenu");
    ASSERT_EQ(Require<Animator>("Menu")->state(), opens ? "ButtonMenu" : "ButtonMenu_exit");
    ASSERT_TRUE(RunUntil([&] { return IsTarget("ButtonSound") == opens; }, 2));
  }

  bool Showing(std::string_view image) { return RequireObject(image, Among::All)->active(); }
};

TEST_F(LevelButtonsTest, TheMusicButtonSwitchesTheMusicAndShowsWhichWayItStands) {
  ASSERT_TRUE(StaticParams::isMusic());
  TapMenu(true);
  for (const bool music : {false, true}) {
    Tap("ButtonSound");
    RunFrames();
    EXPECT_EQ(StaticParams::isMusic(), music);
    EXPECT_EQ(Showing("SoundOn"), music);
    EXPECT_EQ(Showing("SoundOff"), !music);
  }
  // Switching the music leaves the effects alone.
  EXPECT_TRUE(StaticParams::isSound());
  TapMenu(false);
}

// A panel that carries one of each kind keeps the small banner away while it is open.
TEST_F(LevelButtonsTest, APanelHidesTheBannerWhileItIsOpen) {
  const Ref<SceneObject> panel = RequireObject("Panel", Among::All);
  Zuv::AdsManager::ShowSmallBanner();
  RunFrames();
  ASSERT_TRUE(Zuv::AdsManager::GetBannerVisible());
  for (const bool open : {true, false, true}) {
    panel->set_active(open);
    RunFrames();
    EXPECT_EQ(Zuv::AdsManager::GetBannerVisible(), !open);
  }
}

}  // namespace
