/*
 * Plays the moment of leaving Scene7 for MainMenu, where the rating dialogue may step in as a
 * scene of its own, and checks what each answer does to the saved counters, the opened links and
 * the interstitials. Start has to come before LeaveScene7, because it lets enough time pass for an
 * interstitial to be ready. Further tests measure the dialogue's layout on the screen, show it
 * over a running scene and parse its texts.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_manager.h"
#include "services/rate_me/rate_me_module.h"
#include "support/game_test.h"

namespace {

using namespace Zuv;
using RateMePlugin::RateMeModule;
using SceneManagement::SceneLoaderBase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A phone that leaves the dress-up level for the map, with an interstitial ready by then.
class RateMeTest : public GameTest {
 protected:
  RateMeTest() {
    host().settings().platform = Platform::Android;
    // Empty scenes take the place of the level and the map, so nothing but the dialogue and the
    // ads happens between them.
    AddScene("Scene7", "objects: []");
    AddScene("MainMenu", "objects: []");
  }

  void Start() {
    RestartGame("Scene7");
    AdsManager::OnInterstitialShown += [this] { ++interstitials; };
    RunSeconds(100);
    // Without an ad ready, a count of zero interstitials later would prove nothing about the
    // dialogue holding it back.
    ASSERT_TRUE(AdsManager::IsInterstitialReady());
  }

  // Leaves the level, and answers whether the dialogue came.
  bool LeaveScene7() {
    SceneLoaderBase::SwitchToScene("MainMenu");
    // Waits for whichever scene comes first. False means that the map came straight away, or that
    // neither came within ten seconds.
    return RunUntil([this] { return scene() == "RateMeScene" || scene() == "MainMenu"; }, 10) &&
           scene() == "RateMeScene";
  }

  int interstitials = 0;
};

TEST_F(RateMeTest, AGoodRatingOpensTheStoreAndGoesOnToTheMapWithoutAnAd) {
  Start();
  ASSERT_TRUE(LeaveScene7());
  RunSeconds(1);
  EXPECT_THAT(heard(), testing::Contains("rateme_English"));
  EXPECT_EQ(TextOf("Prompt"), "Do you like our game? Ask your parents to give it some stars!");
  // Five stars need no tap on Rate: the star alone opens the store and goes on to the map.
  Tap("Star5");
  ASSERT_TRUE(RunUntilScene("MainMenu", 5));
  EXPECT_EQ(Preferences::GetInt("RateMeModule:positive"), 1);
  EXPECT_THAT(host().opened_links(), ElementsAre(HasSubstr("market://details?id=")));
  RunSeconds(1);
  EXPECT_EQ(interstitials, 0);

  // Never asked again.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Scene7") != nullptr);
  ASSERT_TRUE(RunUntilScene("Scene7"));
  // Longer than the minute for which a dialogue just hidden is not offered again, so a refusal now
  // comes from the rating already given.
  RunSeconds(70);
  EXPECT_FALSE(LeaveScene7());
}

// The button that sends the rating lies wholly on the card, not half over whoever stands below it.
TEST_F(RateMeTest, TheSendButtonLiesOnTheCard) {
  Start();
  ASSERT_TRUE(LeaveScene7());
  RunSeconds(1);
  const Ref<UiRect> card = Require<UiRect>("Card"), rate = Require<UiRect>("Rate");
  // The sums below depend on this: the button's position is relative to its parent, so only as a
  // child of the card can its edges be compared with the card's own area.
  ASSERT_EQ(rate->object().parent(), &card->object());
  const Rect on = card->area();
  const Rect button = rate->area();
  const Vec2 at(rate->object().local_position());
  EXPECT_GE(at.x + button.x, on.x);
  EXPECT_GE(at.y + button.y, on.y);
  EXPECT_LE(at.x + button.max().x, on.max().x);
  EXPECT_LE(at.y + button.max().y, on.max().y);
}

// The family waits on the beach below the card, none of them with the ears behind it. Screen heights grow upwards.
TEST_F(RateMeTest, TheCardHidesNobodysHead) {
  Start();
  ASSERT_TRUE(LeaveScene7());
  RunSeconds(1);
  const float card_bottom = Canvas::ScreenBox(*RequireObject("Card")).y;
  for (const std::string_view member : {"Brulo_papa", "Brulo_mama", "Zuna", "Marvik"}) {
    // Starts from the lowest float, so the first visible part always replaces it, even one below
    // the screen's bottom edge.
    float head = std::numeric_limits<float>::lowest();
    for (const Ref<SpriteView>& part : RequireObject(member)->GetAllBelow<SpriteView>()) {
      // A fully transparent part hides nothing and is not seen, so it must not raise the head.
      if (part->color().a <= 0) continue;
      const Rect world = part->WorldBounds();
      // Both corners go through the camera, because the card is measured in screen pixels and the
      // sprites in world units.
      const Rect seen =
          Rect::Between(Camera::main()->WorldToScreen(world.min()), Camera::main()->WorldToScreen(world.max()));
      head = std::max(head, seen.max().y);
    }
    EXPECT_LE(head, card_bottom) << member << "'s head reaches " << head;
  }
}

TEST_F(RateMeTest, EachWayOutIsCountedAndASecondPoorRatingEndsTheOffers) {
  Start();
  struct Case {
    std::vector<const char*> taps;
    const char* counter;
  };
  // The order matters, as the counters add up over the cases: negative goes to 1, closed to 1 and
  // then 2, and negative to 2 in the last. Only that second poor rating ends the offers, so it has
  // to come last.
  const Case cases[] = {
      {{"Star2", "Rate"}, "RateMeModule:negative"},
      {{"Close"}, "RateMeModule:closed"},
      {{"Close"}, "RateMeModule:closed"},
      {{"Star4", "Star1"}, "RateMeModule:negative"},  // A good star then a poor one: a poor rating, a second time.
  };
  int step = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(step++);
    // Read anew for each case, since two of the cases find their counter already at 1.
    const int before = Preferences::GetInt(each.counter);
    ASSERT_TRUE(LeaveScene7());
    RunSeconds(0.5f);
    for (const char* name : each.taps) Tap(name);
    ASSERT_TRUE(RunUntilScene("MainMenu", 5));
    EXPECT_EQ(Preferences::GetInt(each.counter), before + 1);
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Scene7") != nullptr);
    ASSERT_TRUE(RunUntilScene("Scene7"));
    // Outlasts the pause after a dialogue, so that the next case is offered one.
    RunSeconds(70);
  }
  EXPECT_EQ(Preferences::GetInt("RateMeModule:closed"), 2);
  EXPECT_EQ(Preferences::GetInt("RateMeModule:negative"), 2);
  // Four departures with a dialogue showed no ad; the next one, without a dialogue, shows the
  // first.
  EXPECT_EQ(interstitials, 0);
  EXPECT_FALSE(LeaveScene7());  // A second poor rating ends it.
  EXPECT_EQ(interstitials, 1);  // And the interstitial may show again.
  EXPECT_THAT(host().opened_links(), IsEmpty());
}

TEST_F(RateMeTest, TheDialogueCanAlsoShowOverAnyScene) {
  RestartGame("Scene7");
  RunSeconds(1);
  std::vector<bool> closed;
  RateMeModule::OnCloseDialogue() += [&closed](bool positive) { closed.push_back(positive); };
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("Prompt"), "Do you like our game? Ask your parents to give it some stars!");
  Tap("Close");
  RunFrames(2);
  EXPECT_FALSE(Drive("find Prompt")["found"]["active"].AsBool());
  // The handler is called once, with false, as closing is no good rating.
  EXPECT_THAT(closed, ElementsAre(false));
  EXPECT_EQ(Preferences::GetInt("RateMeModule:closed"), 1);
  EXPECT_EQ(scene(), "Scene7");
  // Just hidden, so not again unasked for a minute.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
}

TEST_F(RateMeTest, OnTheDesktopThereIsNoDialogue) {
  // Overrides the phone set by the constructor, and the restart then begins the run as a desktop.
  host().settings().platform = Platform::Desktop;
  RestartGame("Scene7");
  RunSeconds(70);
  EXPECT_FALSE(LeaveScene7());
}

TEST(RateMeTextsTest, LinesNameALanguageBeforeTheirFirstColon) {
  using Localization::Language;
  // Three lines survive. English keeps its second colon, as only the first one splits. The line
  // with nothing before its colon, German without a colon and the unknown Klingon are dropped. A
  // lone carriage return ends the Russian text, and the later French line replaces the earlier.
  const auto texts = RateMeModule::ParseTexts(
      "English:Rate us: please\r\n:Russian\nRussian:Оцени\rGerman\nKlingon:Qapla\nFrench:Un\nFrench:Deux");
  EXPECT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts.at(Language::English), "Rate us: please");
  EXPECT_EQ(texts.at(Language::Russian), "Оцени");
  EXPECT_EQ(texts.at(Language::French), "Deux");
}

}  // namespace
