#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "game/shell/taxi_price.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

constexpr std::array kWorths{10, 5, 2, 1};
// A coin glides onto the stand, and the amount is counted, within this.
constexpr float kCoinLands = 1.5f;

std::string CoinOf(int worth) { return fmt::format("Coin{}", worth); }

int Fare(Player& player) { return std::stoi(player.TextOf("PriceText")); }

// What the stand shows: the amount paid, or "OK!".
std::string Paid(Player& player) { return player.TextOf("TextCurrentDeposit"); }

}  // namespace

// Reads the fare and the amount paid, and brings the largest coin that still fits.
void PlayTaxiFare(Player& player) {
  player.PlayToMap("Scene2", [&] {
    if (player.scene() != "Scene2" || !player.Sees("PriceText") || Paid(player) == "OK!") return;
    const int left = Fare(player) - std::stoi(Paid(player));
    for (const int worth : kWorths) {
      if (worth > left || !player.IsTarget(CoinOf(worth))) continue;
      player.Bring(CoinOf(worth), "Tray");
      player.RunSeconds(kCoinLands);
      return;
    }
  });
}

namespace {

using TaxiFareTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, TaxiFareTest, testing::ValuesIn(kWaysToPlay));

TEST_P(TaxiFareTest, IsPaidCoinByCoinToItsPhoto) {
  StartAt("Scene2", GetParam());
  WaitFor("the fare", [&] { return Sees("PriceText"); });
  const int fare = Fare(*this);
  EXPECT_THAT(fare, testing::AllOf(testing::Ge(5), testing::Le(19)));
  EXPECT_EQ(*TaxiPrice::taxiPrice, fare);
  EXPECT_EQ(Paid(*this), "0");
  Shot("fare-coins");

  if (control() == Control::Drags) {
    const Vec2 home = Where("Coin2");
    Drag("Coin2", "Zuna");
    RunSeconds(2);
    EXPECT_EQ(Paid(*this), "0");
    EXPECT_LT(Distance(Where("Coin2"), home), 8);
  }

  // A coin paid is replaced by another of its worth.
  for (const char* paid : {"1", "2"}) {
    Bring("Coin1", "Tray");
    RunSeconds(kCoinLands);
    EXPECT_EQ(Paid(*this), paid);
    EXPECT_TRUE(IsTarget("Coin1"));
  }
  int left = fare - 2;
  if (left >= 10) {
    Bring("Coin10", "Tray");
    RunSeconds(kCoinLands);
    left -= 10;
  }
  // One too many comes back, and the amount is as it was.
  const int over = *std::ranges::find_if(kWorths | std::views::reverse, [&](int worth) { return worth > left; });
  Bring(CoinOf(over), "Tray");
  RunSeconds(1.6f);
  EXPECT_EQ(Paid(*this), std::to_string(fare - left + over));
  Shot("fare-too-much");
  RunSeconds(2.5f);
  EXPECT_EQ(Paid(*this), std::to_string(fare - left));
  EXPECT_TRUE(TimesHeard("zb-4") + TimesHeard("zb-119") == 1);

  PlayTaxiFare(*this);
  EXPECT_EQ(*TaxiPrice::taxiPrice, fare);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-3", "zb-7", "zb-8"}));
  EXPECT_TRUE(std::ranges::any_of(std::array{"zb-15", "zb-19", "zb-21", "zb-41", "zb-42", "zb-43"},
                                  [&](const char* praise) { return TimesHeard(praise) > 0; }));
}

TEST_P(TaxiFareTest, AnIdleChildIsShownACoinThatFits) {
  StartAt("Scene2", GetParam());
  WaitFor("the fare", [&] { return Sees("PriceText"); });
  WaitFor("the hint", [&] { return SeesHint(); }, 8);
  Shot("fare-hint");
  FollowHint();
  RunSeconds(kCoinLands);
  EXPECT_EQ(Paid(*this), "1");
}

// The camera closes in by the screen's shape, and the child sees the whole of what it needs in each of its framings,
// and the driver, cap and all, whom the coins are for.
using TaxiFareViewsTest = Player;
TEST_F(TaxiFareViewsTest, EverythingToPayWithIsInViewOnEveryScreen) {
  const struct {
    int width, height;
    float size;
  } screens[] = {{1560, 720, 3.2f}, {2000, 1000, 3.2f}, {1280, 720, 3.2f}, {1080, 720, 3.2f}, {1024, 768, 3.4f}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    StartAt("Scene2", {.width = screen.width, .height = screen.height});
    WaitFor("the fare", [&] { return Sees("PriceText"); });
    const Rect view = Camera::main()->view();
    EXPECT_NEAR(Camera::main()->size(), screen.size, 0.01f);
    for (const char* name :
         {"Zuna", "Driver", "Meter", "PriceText", "StandFOrMoney", "Coin1", "Coin2", "Coin5", "Coin10"}) {
      const Ref<SceneObject> shown = RequireObject(name);
      Rect bounds = Rect::Around(shown->xy(), Vec2(0));
      for (const Ref<SpriteView>& sprite : shown->GetAllBelow<SpriteView>())
        bounds = bounds.Union(sprite->WorldBounds());
      EXPECT_EQ(view.Intersection(bounds), bounds) << name;
    }
  }
}

// The family's photo in front of the hotel has nothing of the screen in it.
TEST_F(TaxiFareViewsTest, ThePhotoLeavesTheButtonsOut) {
  StartAt("Scene2_End");
  EXPECT_TRUE(IsTarget("ButtonMenu"));
  WaitFor("the photo", [this] { return Sees("Foto"); });
  EXPECT_FALSE(Sees("ButtonMenu"));
  EXPECT_FALSE(IsTarget("ButtonMenu"));
}

TEST_P(TaxiFareTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene2", PlayTaxiFare, GetParam()); }

}  // namespace
