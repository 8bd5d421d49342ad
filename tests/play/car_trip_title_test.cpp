/*
 * Checks the title screen of the trip: the choice of language, the walk to the car, the way out,
 * the sound button, the store links, the quiz queue and a return after a whole trip. The fixture
 * adds an empty end scene but leaves StartAt to the tests, because locale, platform and screen
 * shape differ between starts. Most checks let a few frames run after a tap and then read the
 * title or the shared c_MainScr, c_global and C_Sound instances.
 */
#include "engine/audio/mixer.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/minigames/cartrip/scoring.h"
#include "game/minigames/cartrip/title_screen.h"
#include "game/shell/player_controller.h"
#include "play/levels.h"

namespace {

class CarTripTitleTest : public Player {
 protected:
  void SetUp() override {
    if (!Stage::CanLoad("Scene1_End")) AddScene("Scene1_End", "objects: []");
  }
  // Looked up at each call, since some tests start the scene several times and a kept reference
  // would point into the old one.
  static c_First& title() { return *Require<c_First>("Title"); }
};

}  // namespace

TEST_F(CarTripTitleTest, AFlagChangesTheNarratorAndOnlyFlagsAnswerWhileTheyShow) {
  StartAt("CarTripTitle");
  RunSeconds(1);
  Tap("FlagsButton");
  RunFrames(2);
  ASSERT_TRUE(title().key1);
  Shot("car-trip-flags");
  Tap(Where("Flag_french") + Vec2(0, 0));
  RunFrames(2);
  EXPECT_FALSE(title().key1);
  // The choice has to reach three places: the narrator's bank, the language code in c_global and,
  // after Play, the file of the first clip.
  EXPECT_EQ(c_MainScr::instance()->p_sound->m_lang, C_Enums::me_Local::FRA);
  EXPECT_EQ(c_global::instance()->str_lang, "langFr");
  Tap("Play");
  RunFrames(2);
  EXPECT_NE(title().aud_first->clip()->file().find("French"), std::string::npos);
}

// They walk round the far side of the car, which hides their legs, but nothing of it that is drawn over them reaches
// the middle of a face; and they get in.
TEST_F(CarTripTitleTest, NoFaceIsHiddenOnTheWayToTheCar) {
  StartAt("CarTripTitle");
  RunSeconds(1);
  Tap("Play");
  // The references are taken while the three still walk; they turn inactive on getting in, and the
  // loop ends when none is active.
  const std::vector<Ref<SceneObject>> walkers{RequireObject("Zuna"), RequireObject("Brulo_mama"),
                                              RequireObject("Marvik")};
  int frames = 0;
  while (std::ranges::any_of(walkers, [](const Ref<SceneObject>& walker) { return walker->active_in_scene(); })) {
    // Bounds the loop, so a walker who gets stuck fails the test instead of hanging it.
    ASSERT_LT(++frames, 600) << "the walk does not end";
    for (const Ref<SceneObject>& walker : walkers) {
      if (!walker->active_in_scene()) continue;
      const Ref<SpriteView> eyes = walker->FindBelow("Eyes")->Get<SpriteView>();
      const Vec2 face = eyes->WorldBounds().center();
      for (const Ref<SpriteView>& part : RequireObject("TitleCar")->GetAllBelow<SpriteView>()) {
        // Family members seated in the car are below it in the tree too, and are told from its
        // parts by the controller above them.
        if (part->object().GetAbove<PlayerController>()) continue;  // those in it
        // Both conditions are needed: a part behind the eyes hides nothing, and one in front may
        // cover the legs as long as its bounds miss the centre of the eyes.
        EXPECT_FALSE(eyes->IsBehind(*part) && part->WorldBounds().Contains(face))
            << part->object().name() << " hides the face of " << walker->name() << " at " << Time::now() << " s";
      }
    }
    RunFrames();
  }
  EXPECT_TRUE(Sees("FamilyInCar"));
}

// A quick second tap on the way out finds the book on its way, and asks for no second change of scene.
TEST_F(CarTripTitleTest, AQuickDoubleTapOnTheWayOutLeadsBackToTheBookOnce) {
  StartAt("CarTripTitle");
  RunSeconds(1);
  Tap("quit");
  // A few frames put the second tap after the change of scene has begun but before the menu is
  // there.
  RunFrames(4);
  Tap(Where("quit"));
  WaitForScene("MainMenu");
  EXPECT_THAT(logged(), testing::Not(testing::Contains(testing::HasSubstr("There is still a transition"))));
}

TEST_F(CarTripTitleTest, TheSoundButtonShowsWhatIsHeardWhenTheScreenOpens) {
  StartAt("CarTripTitle");
  // Silenced before the frames below run, so the button has to take its picture from the
  // listener's real volume.
  SoundListener::set_volume(0);
  RunFrames(2);
  EXPECT_TRUE(title().audOff);
  EXPECT_EQ(title().buttonAud->sprite(), title().spr_audOff);
  Tap("SoundButton");
  RunFrames(2);
  EXPECT_EQ(SoundListener::volume(), 1);
  EXPECT_EQ(title().buttonAud->sprite(), title().spr_audOn);
}

TEST_F(CarTripTitleTest, TheTripCanBePlayedTwiceInOneRun) {
  StartAt("CarTripTitle");
  PlayCarTrip(*this);
  // The toy car on the map leads back to the title screen.
  Zuv::SceneManagement::SceneLoaderBase::SwitchToScene("CarTripTitle", -1.f);
  WaitForScene("CarTripTitle");
  // On the return the family first gets out of the car, so Play is not there at once and is waited
  // for below.
  EXPECT_FALSE(Sees("Play"));
  RunSeconds(2);
  Shot("car-trip-return");
  RunSeconds(2);
  Shot("car-trip-out-of-the-car");
  WaitForTarget("Play", 15);
  EXPECT_FALSE(c_global::instance()->endGame);
  Tap("Play");
  WaitForScene("Scene1_game_car");
  RunFrames(2);
  // These objects outlive a change of scene, and the title has now been loaded twice; a second
  // copy would split the score and the settings between two instances.
  EXPECT_EQ(FindComponents<c_MainScr>().size(), 1u);
  EXPECT_EQ(FindComponents<C_Sound>().size(), 1u);
  EXPECT_EQ(FindComponents<c_global>().size(), 1u);
  EXPECT_FALSE(c_MainScr::instance()->GameFinish);
  EXPECT_EQ(c_MainScr::instance()->resultGame, 0);
  EXPECT_EQ(c_MainScr::instance()->resultCoins, 0);
  RunSeconds(5);
  // Five seconds of driving should bring the dial to 4 or more, and the scene check after it shows
  // that the new drive was not ended at once.
  EXPECT_GE(c_MainScr::instance()->time, 4);
  EXPECT_EQ(scene(), "Scene1_game_car");
}

TEST_F(CarTripTitleTest, TheNarratorSpeaksTheDevicesLanguageOrElseEnglish) {
  using enum C_Enums::me_Local;
  // Ukrainian and Belarusian devices get the Russian bank; German, which has none, falls back to
  // English.
  const std::pair<const char*, C_Enums::me_Local> cases[] = {{"en_US", ENG}, {"ru_RU", RUS}, {"uk_UA", RUS},
                                                             {"be_BY", RUS}, {"fr_FR", FRA}, {"pt_BR", PORT},
                                                             {"es_ES", ISP}, {"de_DE", ENG}};
  for (const auto& [locale, language] : cases) {
    StartAt("CarTripTitle", {Control::Drags, locale});
    RunFrames(2);
    EXPECT_EQ(C_Sound::f_GetLang(), language) << locale;
    EXPECT_EQ(c_MainScr::instance()->p_sound->m_lang, language) << locale;
  }
}

TEST_F(CarTripTitleTest, TheStoreLinksShowOnlyWhereTheyHaveAnAddress) {
  for (const Platform platform : {Platform::Desktop, Platform::Android}) {
    // Set before the scene starts, so that the title wakes on the right platform.
    host().settings().platform = platform;
    StartAt("CarTripTitle");
    // Filled in on both platforms, so the platform alone decides whether the buttons show.
    title().relatedApp = "com.example.puzzles";
    title().publisher = "Brulo";
    RunFrames(2);
    const bool store = platform == Platform::Android;
    EXPECT_EQ(Sees("star"), store) << EnumName(platform);
    EXPECT_EQ(Sees("more"), store) << EnumName(platform);
    if (!store) continue;
    Tap("star");
    RunFrames(2);
    Tap("more");
    RunFrames(2);
    EXPECT_THAT(host().opened_links(),
                testing::ElementsAre("market://details?id=com.example.puzzles", "market://search?q=pub:Brulo"));
  }
}

TEST_F(CarTripTitleTest, TheQuizQueuePlaysItsLinesInTurnAndNothingWithTheSoundOff) {
  StartAt("CarTripTitle");
  // After the state has looked up every language once.
  RunSeconds(1.5f);
  C_Sound& sound = *C_Sound::instance();
  // Without its bank Spanish cannot be chosen: the change returns false and leaves no current
  // language, so English has to be set before the queue is used.
  std::erase_if(sound.ml_lang, [](const Ref<C_Lang>& bank) { return bank->m_lang == C_Enums::me_Local::ISP; });
  EXPECT_FALSE(sound.f_ChangeLang(C_Enums::me_Local::ISP));
  EXPECT_FALSE(sound.m_currentLang);
  ASSERT_TRUE(sound.f_ChangeLang(C_Enums::me_Local::ENG));

  sound.f_ChangeSound();
  ASSERT_FALSE(sound.m_soundOn);
  sound.f_RightAnswer();
  // An answer queues two lines even with the sound off. They are then dropped within about a
  // second, unheard.
  EXPECT_EQ(sound.ml_audioPull.size(), 2u);
  RunSeconds(1.1f);
  EXPECT_TRUE(sound.ml_audioPull.empty());
  EXPECT_EQ(TimesHeard("narrator-8"), 0);

  sound.f_ChangeSound();
  sound.f_RightAnswer();
  // Leaves room for both lines to be spoken one after the other.
  RunSeconds(12);
  EXPECT_TRUE(sound.ml_audioPull.empty());
  std::vector<std::string> said;
  // narrator-11 is not one of the queue's lines, so it is kept out of the count. What remains is
  // one of five lines of praise and then narrator-8.
  std::ranges::copy_if(heard(), std::back_inserter(said),
                       [](const std::string& clip) { return clip.starts_with("narrator-") && clip != "narrator-11"; });
  // An assert, because the lines below index both entries.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_THAT(said[0], testing::AnyOf("narrator-3", "narrator-4", "narrator-5", "narrator-6", "narrator-7"));
  EXPECT_EQ(said[1], "narrator-8");
}

namespace {

class CarTripTitleScreenTest : public CarTripTitleTest, public testing::WithParamInterface<Playing> {};
INSTANTIATE_TEST_SUITE_P(, CarTripTitleScreenTest, testing::ValuesIn(kWaysToPlay));

// The cottage, the fence, the trees and the rest by the road show whole on every screen, or lie beyond its edge.
TEST_P(CarTripTitleScreenTest, NothingByTheRoadIsCutByTheEdge) {
  StartAt("CarTripTitle", GetParam());
  RunSeconds(1);
  // The sun's rays are exempt and may be cut by the edge.
  ExpectPropsWholeOrOut("the title", {"sunrays"});
}

}  // namespace
