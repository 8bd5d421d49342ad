/*
 * Plays the menus as a child would: the age choice with its settings card and quit question, and
 * the map with its idle hint, pause, locks and flying photos. A test puts progress into
 * Preferences, where a level's own name marks it open and the name with _passed marks it finished,
 * then starts a scene and taps its way on. The Menus fixture brings the map into a wanted state,
 * and a second fixture measures target sizes for the entries of kWaysToPlay. Outcomes are read
 * from the scene, the saved preferences, the log and what is seen or heard.
 */
#include "engine/device/device.h"
#include "engine/graphics/sprite_view.h"
#include "engine/graphics/world_text.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/shell/menu_scene_controller.h"
#include "game/shell/sfx.h"
#include "game/shell/static_params.h"
#include "game/shell/taxi_price.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using Zuv::AnalyticsManager;

// Both ways of reaching the map end in WaitForScene, so a test goes on only when MainMenu is
// current and no load is pending.
class Menus : public Player {
 protected:
  // Opens the map as a child who has passed the levels before `next` would find it.
  void OpenMapBefore(std::string_view next) {
    AddMissingScenes();
    for (const std::string_view level : kLevels) {
      Preferences::SetInt(level, 1);
      // The break stands between the two writes, so `next` ends up open but not passed. With
      // "Scene2", Scene2 is set to 1 without Scene2_passed, while the levels listed before it get
      // both keys. A name that is not in kLevels would mark the whole list as passed.
      if (level == next) break;
      Preferences::SetInt(fmt::format("{}_passed", level), 1);
    }
    StartGame("MainMenu");
    WaitForScene("MainMenu");
  }

  // Ends `level` as its last scene does, from a scene of the test's own.
  void FinishLevel(std::string_view level, std::string_view next) {
    AddMissingScenes();
    // The camera must carry an SFX component under this very name, because Require looks it up
    // there to run the photo sequence.
    AddScene("LastScene", R"(
objects:
  - {name: Main Camera, tag: MainCamera, at: [0, 0, -10], components: {Camera: {}, SFX: {}}}
  - {template: scenes/common/photo}
)");
    StartGame("LastScene");
    RunFrames();
    Require<SFX>("Main Camera")->Start(StaticParams::Photo(std::string(level), std::string(next)));
    WaitForScene("MainMenu");
  }

  // The name must belong to an object in a loaded scene with a SpriteView on the object itself,
  // since neither lookup is checked for an empty result.
  Color ColourOf(std::string_view photo) { return app::FindInScenes(photo)->Get<SpriteView>()->color(); }
  Vec2 WorldXY(std::string_view name) { return app::FindInScenes(name)->xy(); }
};

// One row of the age choice: the button to tap, and the control and game mode expected after it.
// The stream operator lets a failure print the button's name instead of raw bytes.
struct AgeChoice {
  std::string_view button;
  Control control;
  int game_mode;
  friend std::ostream& operator<<(std::ostream& out, const AgeChoice& choice) { return out << choice.button; }
};

class AgeChoices : public Menus, public testing::WithParamInterface<AgeChoice> {};

TEST_P(AgeChoices, AFreshGameIsPlayedByTouchFromTheTitleToTheFirstLevel) {
  const AgeChoice choice = GetParam();
  AddMissingScenes();
  StartGame();
  // control() can answer only Taps or Drags, so the absence of a choice has to be checked on the
  // key itself.
  EXPECT_FALSE(Preferences::Has("controlIsHard"));
  WaitForScene("ButtonMenu");
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);
  Shot("age-choice");

  TapWhenReady(choice.button);
  RunFrames();
  // The default of -1 matches neither choice, so a key that was not saved fails for both. Younger
  // must store 1 and Older 0.
  EXPECT_EQ(SavedPreferences()["controlIsHard"].AsInteger(-1), choice.control == Control::Taps ? 1 : 0);
  EXPECT_EQ(control(), choice.control);
  EXPECT_EQ(AnalyticsManager::game_mode(), choice.game_mode);

  WaitForScene("MainMenu");
  // The choice of age alone has opened the first level; nothing on the map has been tapped yet.
  EXPECT_EQ(SavedPreferences()["Scene1"].AsInteger(-1), 1);
  TapWhenReady("Scene_1");
  EXPECT_EQ(TimesHeard("открывает книги, дает деньги"), 1);  // The book has opened.
  WaitForScene("Scene1");
}

// The last argument names each case after its button, which works because the names are unique and
// have only letters, as test names require.
INSTANTIATE_TEST_SUITE_P(, AgeChoices,
                         testing::Values(AgeChoice{"Younger", Control::Taps, 2}, AgeChoice{"Older", Control::Drags, 5}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(Menus, TheMapsBackButtonLeadsToTheAgeChoiceAgainAndTheLastChoiceHolds) {
  AddMissingScenes();
  StartGame("ButtonMenu");
  TapWhenReady("Younger");
  WaitForScene("MainMenu");
  TapWhenReady("ButtonBack");
  WaitForScene("ButtonMenu");
  // The mode falls back to 0 on the age choice, so the 5 below can come only from the second
  // choice.
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);
  TapWhenReady("Older");
  WaitForScene("MainMenu");
  EXPECT_EQ(control(), Control::Drags);
  EXPECT_EQ(AnalyticsManager::game_mode(), 5);
}

TEST_F(Menus, EscapeOnTheAgeChoiceAsksWhetherToQuit) {
  StartGame("ButtonMenu");
  RunSeconds(1);
  PressKey(Key::Escape);
  WaitForTarget("No");
  EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
  EXPECT_TRUE(IsTarget("Yes"));
  // While the question is open, the buttons behind it must not take taps.
  EXPECT_FALSE(IsTarget("Younger"));
  Shot("quit-question");

  Tap("No");
  RunSeconds(1);
  EXPECT_FALSE(Sees("Message"));
  EXPECT_EQ(scene(), "ButtonMenu");
  WaitForTarget("Younger");
  // Checked before the question is raised again, so that the request seen at the end is known to
  // come from "Yes" and not from "No" or the key.
  EXPECT_FALSE(Device::quit_requested());

  PressKey(Key::Escape);
  TapWhenReady("Yes");
  EXPECT_TRUE(Device::quit_requested());
}

TEST_F(Menus, TheSettingsOpenBehindTheGearAndSwitchTheMusic) {
  StartGame("ButtonMenu");
  TapWhenReady("ButtonSettings");
  WaitForTarget("MusicSwitch");
  RunSeconds(0.5f);  // It has grown to its size.
  EXPECT_TRUE(IsTarget("English"));
  EXPECT_TRUE(IsTarget("Russian"));
  EXPECT_FALSE(IsTarget("Younger"));
  // One tap must show MusicOff, so this relies on the music being on at the start.
  Tap("MusicSwitch");
  RunFrames();
  EXPECT_TRUE(Sees("MusicOff"));
  Tap("SettingsClose");
  WaitForTarget("Younger");
}

// The back key closes the open settings card first; only the next press asks whether to quit.
TEST_F(Menus, EscapeClosesTheSettingsCardBeforeAskingToQuit) {
  StartGame("ButtonMenu");
  TapWhenReady("ButtonSettings");
  WaitForTarget("MusicSwitch");
  RunSeconds(0.5f);
  PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_FALSE(Sees("Message")) << "the quit question came over the card";
  // Needed beside the check above, which would also pass if the key had done nothing at all.
  EXPECT_FALSE(IsTarget("MusicSwitch"));
  WaitForTarget("Younger");

  PressKey(Key::Escape);
  WaitForTarget("No");
  EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
}

TEST_F(Menus, AToddlersTapsOnTheAgeChoiceLeaveTheGamePlayable) {
  AddMissingScenes();
  StartGame("ButtonMenu");
  RunSeconds(1);
  RandomTapper(*this, 5, {}).Play(60);
  // The random taps may already have chosen an age and reached the map. If not, they may have left
  // the settings card open, and it has to go first because the age buttons are no targets behind
  // it.
  if (scene() != "MainMenu") {
    if (IsTarget("SettingsClose")) Tap("SettingsClose");
    TapWhenReady("Older");
  }
  WaitForScene("MainMenu");
  TapWhenReady("Scene_1");
  WaitForScene("Scene1");
}

TEST_F(Menus, AWaitingChildIsShownTheNextLevelAndThenTakenThere) {
  OpenMapBefore("Scene2");
  const double opened = host().seconds_stepped();
  WaitFor("the hint hand", [this] { return SeesHint(); }, 8);
  // The hand must be at the photo of the level that is open but not yet passed.
  EXPECT_NEAR(Distance(WorldXY("MapFinger"), WorldXY("Scene_2")), 0, 0.01f);
  EXPECT_EQ(scene(), "MainMenu");
  WaitForScene("Scene2", 15);
  // The limit of 15 seconds bounds the start from above and this bounds it from below. The
  // measured time also includes the change of scene, since WaitForScene returns only after loading
  // has ended.
  EXPECT_GT(host().seconds_stepped() - opened, MenuSceneController::kAutoStartSeconds);
}

// The automatic start stands aside for a level that the child has just tapped, rather than ask for a second change.
TEST_F(Menus, ALevelTappedJustBeforeTheAutomaticStartOpensWithoutAnError) {
  OpenMapBefore("Scene1");
  WaitFor("the hint hand", [this] { return SeesHint(); }, 8);
  // The hand is taken to appear at kFingerSeconds, so this stops about 0.2 s short of the
  // automatic start. Were the two constants 5 and 10, it would run 4.8 s and tap at about 9.8.
  RunSeconds(MenuSceneController::kAutoStartSeconds - MenuSceneController::kFingerSeconds - 0.2f);
  Tap("Scene_1");
  WaitForScene("Scene1");
  EXPECT_THAT(logged(), testing::Not(testing::Contains(testing::HasSubstr("There is still a transition"))));
}

TEST_F(Menus, APauseHoldsTheIdleHelpUntilPlayGoesOn) {
  OpenMapBefore("Scene2");
  TapWhenReady("ButtonPause");
  WaitForTarget("ButtonResume");
  RunSeconds(0.5f);
  Shot("map-paused");
  // Longer than the whole wait for the automatic start, so a timer that kept running under the
  // pause would show itself.
  RunSeconds(MenuSceneController::kAutoStartSeconds + 2);
  // Taps a point on the screen rather than a named target, because the photo should not be a
  // target while paused.
  Tap(Where("Scene_2"));  // Under the pause's shade.
  RunSeconds(1);
  EXPECT_FALSE(Zuv::SceneLoader::IsLoadingLevel());
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_FALSE(SeesHint());
  Tap("ButtonResume");
  WaitForTarget("Scene_2");
  // No touch follows the resume, so the level can open only through the idle help taking up again.
  WaitForScene("Scene2", MenuSceneController::kAutoStartSeconds + 2);
}

TEST_F(Menus, LockedLevelsCannotBeStarted) {
  OpenMapBefore("Scene3");
  WaitForTarget("Scene_3");
  for (const std::string_view locked : {"Scene_5", "Scene_9", "Scene_12"}) {
    EXPECT_FALSE(IsTarget(locked)) << locked;
    // The tap goes to the place of the photo, as a child's finger would, although the check above
    // has found no target there.
    Tap(Where(locked));
    RunSeconds(0.5f);
    EXPECT_FALSE(Zuv::SceneLoader::IsLoadingLevel()) << locked;
  }
  EXPECT_TRUE(IsTarget("Scene_1"));  // A passed one can be played again.
  EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(Menus, APassedLevelsPhotoFliesIntoTheBookAndTheNextLevelPulses) {
  // The level is open but not passed beforehand, so the _passed key checked below must come from
  // finishing it.
  Preferences::SetInt("Scene3", 1);
  FinishLevel("Scene3", "Scene5");
  EXPECT_EQ(SavedPreferences()["Scene3_passed"].AsInteger(-1), 1);
  EXPECT_EQ(SavedPreferences()["Scene5"].AsInteger(-1), 1);
  WaitFor("the photo", [this] { return Sees("Scene3_isPhoto"); }, 1);
  // The distance at first sight is the yardstick for the flight: if it is 10 units here, less than
  // 1 may be left after 1.5 s.
  const float far = Distance(WorldXY("Scene3_isPhoto"), WorldXY("Scene3_photoPos"));
  RunSeconds(1.5f);
  Shot("photo-flight");
  EXPECT_LT(Distance(WorldXY("Scene3_isPhoto"), WorldXY("Scene3_photoPos")), far / 10);
  RunSeconds(1.5f);
  EXPECT_FALSE(Sees("Scene3_isPhoto"));
  EXPECT_FALSE(*MenuSceneController::sIsReturnPhotoNeed);
  // In full colour, not in the tint of a locked one, and the next one faint.
  EXPECT_EQ(ColourOf("Scene3_photoPos"), kWhite);
  // An alpha of 50 out of 255 is about a fifth of full strength.
  EXPECT_EQ(ColourOf("Scene5_photoPos"), Color::Bytes(255, 255, 255, 50));

  // The starting values lie outside the expected swing, so the first frame replaces both. The 60
  // frames must catch the photo both near its normal size, below 1.02, and grown beyond 1.08.
  float smallest = 10, largest = 0;
  for (int frame = 0; frame < 60; ++frame, RunFrames()) {
    smallest = std::min(smallest, app::FindInScenes("Scene_5")->local_scale().x);
    largest = std::max(largest, app::FindInScenes("Scene_5")->local_scale().x);
  }
  EXPECT_LT(smallest, 1.02f);
  EXPECT_GT(largest, 1.08f);
  EXPECT_TRUE(IsTarget("Scene_5"));
  EXPECT_FALSE(IsTarget("Scene_6"));
  EXPECT_FALSE(Sees("Scene_5/Lock"));
  EXPECT_TRUE(Sees("Scene_6/Lock"));
}

TEST_F(Menus, TheTaxiLevelsPhotoHasNoFareTagBeforeTheFareIsPaid) {
  OpenMapBefore("Scene2");
  WaitForTarget("Scene_2");
  EXPECT_FALSE(Sees("PriceTagLittle"));
  // Sees asks only whether an object is active, so text that is hidden by being transparent has to
  // be checked by its alpha.
  EXPECT_EQ(app::FindInScenes("FareLittle")->Get<WorldText>()->color().a, 0);
}

TEST_F(Menus, TheTaxiFareShowsOnBothPhotosOfTheTaxiLevel) {
  Preferences::SetInt("Scene2", 1);
  *TaxiPrice::taxiPrice = 7;
  FinishLevel("Scene2", "Scene3");
  EXPECT_THAT(logged(), testing::Contains(testing::HasSubstr("TAXI PRICE = 7")));
  EXPECT_EQ(TextOf("FareLittle"), "7");
  EXPECT_EQ(TextOf("FareBig"), "7");
  // The number must be drawn over the card, or the card would hide it.
  EXPECT_GT(app::FindInScenes("FareBig")->Get<WorldText>()->order(),
            app::FindInScenes("Card2")->Get<SpriteView>()->order());
  RunSeconds(1);
  EXPECT_EQ(app::FindInScenes("FareLittle")->Get<WorldText>()->color().a, 1);
  EXPECT_TRUE(Sees("PriceTagLittle"));
}

TEST_F(Menus, TheLastPhotoEndsTheGameWithTheFamilysPicture) {
  // Every level counts as passed and the game as completed before the last photo arrives, which is
  // the state that leads to the family's picture instead of another level.
  for (const std::string_view level : kLevels) Preferences::SetInt(fmt::format("{}_passed", level), 1);
  Preferences::SetInt("GameFullyCompleted", 1);
  FinishLevel("Scene12", "Scene11");
  RunSeconds(1.2f);
  EXPECT_FALSE(IsTarget("ButtonBack"));
  EXPECT_FALSE(Sees("ToyCar"));  // Nothing leads away from the family's photo.
  WaitFor("the family's photo", [this] { return Sees("SplashPhoto"); }, 20);
  Shot("final-photo");
  // The long wait must not have brought up the idle hint.
  EXPECT_FALSE(SeesHint());
  WaitForScene("ButtonMenu", 10);
}

}  // namespace

namespace {

class MenusInEachWay : public PlayerInEachWay {
 protected:
  // 115 pixels at 1280x720, as large on any other screen. The testers' spot, at the top edge, is kept to the least
  // that a finger needs, 90 pixels, so that a child's fingers rarely find it.
  void ExpectEveryTargetFitsAFinger(std::string_view where) {
    // At a height of 1440 the scale is 2, which asks for 230 pixels, or 180 for the testers' spot.
    // Only targets in view at the moment of the call are measured, so it is called again for each
    // card or scene.
    const float scale = static_cast<float>(GetParam().height) / 720;
    for (const app::Target& target : app::TargetsInView()) {
      const float least = (target.object->name() == "HiddenInformation" ? 90.f : 115.f) * scale;
      EXPECT_GE(std::min(target.box.width, target.box.height), least) << where << ": " << target.object->name();
    }
  }
};

TEST_P(MenusInEachWay, EveryTargetIsInViewAndLargeEnoughForAFinger) {
  host().settings().locale = GetParam().locale;
  host().ResizeWindow(GetParam().width, GetParam().height);
  // A phone with the parents' links set, so that they are measured too.
  host().settings().platform = Platform::Android;
  // Written before RestartApp, as are the settings above, so that the app starts with them. The
  // two policy entries are what the checks for PrivacyPolicy and TermsOfUse depend on.
  WriteFile("resources/ProjectSettings.yaml", R"(
first_scene_name: ButtonMenu
available_languages: [English, Russian]
locale_text_format: JsonSingleRoot
android_policy_url: "https://brulo.example/policy"
android_terms_url: "https://brulo.example/terms"
)");
  RestartApp();
  AddMissingScenes();
  for (const std::string_view level : {"Scene1", "Scene2", "Scene3", "Scene5"}) {
    Preferences::SetInt(level, 1);
    // Scene5 stays open without being passed, so the map has a next level as well as finished
    // ones.
    if (level != "Scene5") Preferences::SetInt(fmt::format("{}_passed", level), 1);
  }
  StartGame("ButtonMenu");
  WaitForTarget("Older");
  ExpectEveryTargetFitsAFinger("the age choice");
  Tap("ButtonSettings");
  RunSeconds(1);
  EXPECT_TRUE(IsTarget("PrivacyPolicy"));
  EXPECT_TRUE(IsTarget("TermsOfUse"));
  ExpectEveryTargetFitsAFinger("the settings");
  Tap("SettingsClose");
  TapWhenReady("Older");
  WaitForScene("MainMenu");
  WaitForTarget("ButtonPause");
  // The size check goes over whatever targets it finds and would pass if one were missing, so the
  // expected ones are confirmed first.
  EXPECT_THAT((std::vector<std::string>{"Scene_1", "Scene_2", "Scene_3", "Scene_5", "ButtonBack", "ToyCar"}),
              testing::Each(testing::Truly([this](const std::string& name) { return IsTarget(name); })));
  ExpectEveryTargetFitsAFinger("the map");
  Tap("ButtonPause");
  RunSeconds(1);
  ExpectEveryTargetFitsAFinger("the pause");
}

INSTANTIATE_TEST_SUITE_P(, MenusInEachWay, testing::ValuesIn(kWaysToPlay));

}  // namespace
