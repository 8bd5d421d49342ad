#include "game/scenes/scene8/buffet.h"

#include <set>

#include "app/inspection.h"
#include "engine/device/device.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using testing::IsSupersetOf;

constexpr int kWanted = 6;

// What the strip at the top asks for and has not got yet: the dish shown in each frame without a tick.
std::set<std::string> StillWanted(const Player& player) {
  std::set<std::string> wanted;
  for (int n = 1; n <= kWanted; ++n) {
    const Ref<SceneObject> frame = FindObject(fmt::format("WantedFood_FoodPos_{}", n));
    if (!frame || frame->child_count() == 0 || player.Sees(fmt::format("WantedFood_OK_{}", n))) continue;
    wanted.insert(frame->child(0).name());
  }
  return wanted;
}

// The dishes that can be touched now, whole in view, where they lie, by kind.
std::vector<app::Target> DishesInView(FoodState where, std::string_view kind = {}) {
  std::vector<app::Target> dishes;
  for (const app::Target& target : app::TargetsInView()) {
    const Ref<Scene8_Food> dish = target.ui ? nullptr : target.object->Get<Scene8_Food>();
    if (!dish || dish->currentState != where) continue;
    if (!kind.empty() && target.object->name() != kind) continue;
    // Half out of view is not yet there to touch.
    if (target.box.size().x < 110 || target.box.size().y < 110) continue;
    dishes.push_back(target);
  }
  return dishes;
}

// The menu has gone up to the strip and the book has closed.
void WaitForTheWalk(Player& player) {
  player.WaitFor("the walk", [&] {
    for (int n = 1; n <= kWanted; ++n) {
      const Ref<SceneObject> frame = FindObject(fmt::format("WantedFood_FoodPos_{}", n));
      if (!frame || frame->child_count() == 0) return false;
    }
    return !player.Sees("Food_Menu_book");
  });
}

bool TableViewOpen(const Player& player) { return player.Sees("FoodTable"); }

// Takes off the table view what is not wanted, then closes it.
void ClearTheTray(Player& player) {
  const std::set<std::string> menu = [] {
    std::set<std::string> all;
    for (int n = 1; n <= kWanted; ++n) {
      const Ref<SceneObject> frame = FindObject(fmt::format("WantedFood_FoodPos_{}", n));
      if (frame && frame->child_count() > 0) all.insert(frame->child(0).name());
    }
    return all;
  }();
  for (const app::Target& dish : DishesInView(FoodState::onTablica)) {
    if (!menu.contains(dish.object->name())) {
      player.Tap(dish.box.center());
      return;
    }
  }
  player.Tap("Close");
}

// A tap on the nearest table dish that the strip still asks for, if one is in view.
bool TakeAWantedDish(Player& player) {
  for (const std::string& kind : StillWanted(player)) {
    const std::vector<app::Target> dishes = DishesInView(FoodState::none, kind);
    if (dishes.empty()) continue;
    player.Tap(dishes.front().box.center());
    player.RunSeconds(0.3f);
    return true;
  }
  return false;
}

// One right thing: choose, go on after the time-out, tidy the tray when it is open, or take a wanted dish.
void BuffetMove(Player& player, std::string_view difficulty) {
  if (player.IsTarget("ButtonEasy") && player.IsTarget(difficulty)) {
    player.Tap(difficulty);
  } else if (player.IsTarget("ButtonPlay")) {
    player.Tap("ButtonPlay");
  } else if (TableViewOpen(player) && player.IsTarget("Close")) {
    ClearTheTray(player);
    player.RunSeconds(0.6f);
  } else if (player.IsTarget("Tray")) {
    TakeAWantedDish(player);
  }
}

void PlayBuffetAs(Player& player, std::string_view difficulty) {
  player.PlayToMap("Scene8", [&] { BuffetMove(player, difficulty); });
}

float ScaledFrame() { return Time::scale(); }

}  // namespace

void PlayBuffet(Player& player) { PlayBuffetAs(player, "ButtonEasy"); }

namespace {

using BuffetTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, BuffetTest, testing::ValuesIn(kWaysToPlay));

TEST_P(BuffetTest, SixDishesOfTheMenuOnTheTrayEndTheLevel) {
  StartAt("Scene8", GetParam());
  // The screen's edge cuts no dish of the tables that the level opens on.
  RunSeconds(1);
  const Vec2 screen = Screen::size();
  for (const app::Target& target : app::TargetsInView()) {
    if (target.ui || !target.object->Get<Scene8_Food>()) continue;
    EXPECT_TRUE(target.box.x > 0 && target.box.max().x < screen.x)
        << target.object->name() << " spans " << target.box.x << " to " << target.box.max().x;
  }
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  const std::set<std::string> menu = StillWanted(*this);
  EXPECT_EQ(menu.size(), kWanted) << "six different dishes";
  EXPECT_FALSE(menu.contains("Broccoli")) << "the last kind is only ever on the tables";
  PlayBuffet(*this);
  EXPECT_THAT(lines(), IsSupersetOf({"zb-55", "mp_add_1", "zb-56", "zb-62", "zb-63", "zb-64"}));
  EXPECT_EQ(Preferences::GetInt("Scene9"), 1);
  EXPECT_EQ(Preferences::GetInt("RestartScene8"), 0);
  EXPECT_GT(TimesHeard("Кнопка нажималка"), 0) << "the menu shows its dishes";
  EXPECT_GT(TimesHeard("тележка едет"), 0) << "the cart rolls";
}

TEST_P(BuffetTest, IsPlayedInTheHardWayWellInsideTheMinute) {
  StartAt("Scene8", GetParam());
  // Of the minute, what the clock shows as used; it stops when the task is done.
  float used = 0;
  PlayToMap("Scene8", [&] {
    if (const Ref<SceneObject> clock = FindObject("TimerImage")) used = clock->Get<UiImage>()->fill();
    BuffetMove(*this, "ButtonHard");
  });
  EXPECT_TRUE(HasPassed("Scene8"));
  EXPECT_LT(used, 0.75f) << "an attentive child, without the boy's help, needs well under the minute";
}

TEST_P(BuffetTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene8", PlayBuffet, GetParam()); }

using BuffetTimeTest = Player;

// Waits through the walk without touching a dish, until the minute is up.
void WaitForTheTimeOut(Player& player, std::string_view difficulty) {
  player.TapWhenReady(difficulty);
  WaitForTheWalk(player);
  player.WaitForTarget("ButtonPlay", 75);
}

TEST_F(BuffetTimeTest, TheTimeOutStopsTheGameUntilContinueAndContinueIsSavedAtOnce) {
  StartAt("Scene8");
  Preferences::Delete("Scene9");
  WaitForTheTimeOut(*this, "ButtonEasy");
  RunSeconds(0.5f);
  EXPECT_EQ(ScaledFrame(), 0);
  const Vec2 boy = Where("Marvik");

  // A trip to the background does not get past the panel.
  running_app().set_in_background(true);
  RunSeconds(2);
  running_app().set_in_background(false);
  RunSeconds(1);
  EXPECT_EQ(ScaledFrame(), 0);
  EXPECT_TRUE(IsTarget("ButtonPlay"));
  EXPECT_EQ(Where("Marvik"), boy) << "nobody walks on";

  Tap("ButtonPlay");
  EXPECT_EQ(ScaledFrame(), 1);
  EXPECT_FALSE(Sees("Timer"));
  const Json stored = SavedPreferences();
  EXPECT_EQ(stored["Scene9"].AsInteger(), 1);
  EXPECT_EQ(stored["Scene8_passed"].AsInteger(), 1);
  PlayBuffet(*this);
}

TEST_F(BuffetTimeTest, LeavingFromTheTimeOutLeavesTheGameRunning) {
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "the back key" : "home");
    StartAt("Scene8");
    WaitForTheTimeOut(*this, "ButtonEasy");
    if (by_back_key) {
      PressKey(Key::Escape);
      WaitForScene("MainMenu");
    } else {
      GoHome();
    }
    RunSeconds(1);
    EXPECT_EQ(ScaledFrame(), 1);
  }
}

TEST_F(BuffetTimeTest, RestartInTheHardWayCountsAndAsksAgain) {
  StartAt("Scene8");
  WaitForTheTimeOut(*this, "ButtonHard");
  Tap("ButtonRestart");
  WaitForScene("Scene8");
  EXPECT_EQ(ScaledFrame(), 1);
  EXPECT_EQ(Preferences::GetInt("RestartScene8"), 1);
  WaitForTarget("ButtonHard");
  PlayBuffetAs(*this, "ButtonEasy");
  EXPECT_EQ(Preferences::GetInt("RestartScene8"), 0) << "a finished task clears the count";
}

TEST_F(BuffetTimeTest, RestartInTheEasyWayCountsNothing) {
  StartAt("Scene8");
  Preferences::SetInt("RestartScene8", 2);
  WaitForTheTimeOut(*this, "ButtonEasy");
  Tap("ButtonRestart");
  WaitForScene("Scene8");
  WaitForTarget("ButtonEasy");
  EXPECT_EQ(Preferences::GetInt("RestartScene8"), 2);
}

using BuffetTrayTest = Player;

TEST_F(BuffetTrayTest, ADishTakenBackOffTheTrayIsWantedAgain) {
  StartAt("Scene8");
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  WaitFor("a wanted dish on the tray", [this] {
    TakeAWantedDish(*this);
    return StillWanted(*this).size() < kWanted;
  });
  Tap("Tray");
  RunSeconds(1);
  ASSERT_TRUE(TableViewOpen(*this));
  const std::set<std::string> before = StillWanted(*this);
  const std::vector<app::Target> on_view = DishesInView(FoodState::onTablica);
  ASSERT_FALSE(on_view.empty()) << "the tray's dishes lie on the view";
  const std::string kind = on_view.front().object->name();
  const Ref<Scene8_Food> dish = on_view.front().object->Get<Scene8_Food>();
  Tap(on_view.front().box.center());
  RunSeconds(1);
  EXPECT_EQ(dish->currentState, FoodState::none);
  EXPECT_TRUE(StillWanted(*this).contains(kind)) << "its tick is gone";
  EXPECT_GT(StillWanted(*this).size(), before.size());
  Tap("Close");
  RunSeconds(0.5f);
  EXPECT_FALSE(TableViewOpen(*this));
  PlayBuffet(*this);
}

TEST_F(BuffetTrayTest, TablesHoldPairsADishHoldsOnePlaceAndALateRemovalIsHarmless) {
  StartAt("Scene8");
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  // Every table has two neighbouring dishes of each of its six kinds.
  for (const Ref<Scene8_Table>& table : FindComponents<Scene8_Table>()) {
    std::set<std::string> kinds;
    for (int k = 0; k < Scene8_Table::kSlots; k += 2) {
      const SceneObject& first = *table->slots.at(k);
      const SceneObject& second = *table->slots.at(k + 1);
      ASSERT_EQ(first.child_count(), 1);
      ASSERT_EQ(second.child_count(), 1);
      EXPECT_EQ(first.child(0).name(), second.child(0).name());
      kinds.insert(first.child(0).name());
    }
    EXPECT_EQ(kinds.size(), 6);
  }
  const Ref<Scene8_Podnos> tray = Scene8_Podnos::instance();
  // The last kind is never on the menu.
  Ref<Scene8_Food> unwanted;
  for (const Ref<Scene8_Food>& food : Scene8::instance()->list_AllFoodOnScene) {
    if (food && !food->isThisWantedFood && food->currentState == FoodState::none) unwanted = food;
  }
  ASSERT_TRUE(unwanted);
  tray->PlaceFood(unwanted);
  tray->PlaceFood(unwanted);
  EXPECT_EQ(std::ranges::count_if(tray->list_PodnosFoodPlace,
                                  [&](const PodnosFoodPlace& place) { return place.currentFood == unwanted; }),
            1);
  // The scene ends before the dish's second on the tray is over.
  GoHome();
  RunSeconds(2);
  EXPECT_TRUE(TakeErrors().empty());
}

// Whether a tray place holds the dish.
bool OnTheTray(const Ref<Scene8_Food>& dish) {
  return std::ranges::any_of(Scene8_Podnos::instance()->list_PodnosFoodPlace,
                             [&](const PodnosFoodPlace& place) { return place.currentFood == dish; });
}

// Back on its table's slot as the tray leaves a dish: still, touchable, and drawn under what flies.
void ExpectHome(const Ref<Scene8_Food>& dish) {
  EXPECT_EQ(dish->currentState, FoodState::none);
  EXPECT_EQ(dish->object().parent(), dish->defaultPosition);
  EXPECT_LT(Distance(dish->object().xy(), dish->defaultPosition->xy()), 0.06f);
  EXPECT_TRUE(dish->Get<BoxCollider>()->enabled());
  EXPECT_FALSE(OnTheTray(dish));
}

TEST_F(BuffetTrayTest, AnUnwantedDishLiesOnTheTrayForASecondEvenInAPauseAndThenFliesHome) {
  StartAt("Scene8");
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  int wrong = 0;
  Scene8_Podnos::OnPodnosFoodPlaced_WrongFood += [&] { ++wrong; };
  Ref<Scene8_Food> dish;
  app::Target target;
  WaitFor("an unwanted dish in view", [&] {
    for (const app::Target& each : DishesInView(FoodState::none)) {
      if (!each.object->Get<Scene8_Food>()->isThisWantedFood) {
        target = each;
        dish = each.object->Get<Scene8_Food>();
        return true;
      }
    }
    return false;
  });
  Tap(target.box.center());
  EXPECT_EQ(wrong, 1);
  EXPECT_EQ(dish->currentState, FoodState::onPodnos);
  EXPECT_TRUE(OnTheTray(dish));

  Time::set_scale(0);
  RunSeconds(1.1f);
  EXPECT_EQ(dish->currentState, FoodState::none) << "the second on the tray is real time";
  EXPECT_FALSE(OnTheTray(dish));
  Time::set_scale(1);
  RunSeconds(2);
  ExpectHome(dish);
  Scene8_Podnos::OnPodnosFoodPlaced_WrongFood->Clear();
}

TEST_F(BuffetTrayTest, ADishTappedWhenTheTrayIsFullBouncesOffItAndLandsOnItsSlot) {
  StartAt("Scene8");
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  app::Target target;
  WaitFor("a dish in view", [&] {
    const std::vector<app::Target> dishes = DishesInView(FoodState::none);
    if (!dishes.empty()) target = dishes.front();
    return !dishes.empty();
  });
  const Ref<Scene8_Food> dish = target.object->Get<Scene8_Food>();
  // Six others fill the tray: what is not wanted first, and never all six wanted kinds, which would end the task.
  std::vector<Ref<Scene8_Food>> others;
  std::set<std::string> kinds;
  for (const bool wanted : {false, true}) {
    for (const Ref<Scene8_Food>& food : Scene8::instance()->list_AllFoodOnScene) {
      if (others.size() == 6) break;
      if (!food || food == dish || food->currentState != FoodState::none || food->isThisWantedFood != wanted) continue;
      if (wanted && (kinds.size() == 5 || !kinds.insert(food->name()).second)) continue;
      others.push_back(food);
    }
  }
  ASSERT_EQ(others.size(), 6u);
  const Ref<Scene8_Podnos> tray = Scene8_Podnos::instance();
  for (const Ref<Scene8_Food>& food : others) tray->PlaceFood(food);
  int full = 0;
  Scene8_Podnos::OnPodnosFull += [&] { ++full; };
  const auto holders = [&] {
    std::vector<Ref<Scene8_Food>> held;
    for (const PodnosFoodPlace& place : tray->list_PodnosFoodPlace) held.push_back(place.currentFood);
    return held;
  };
  const std::vector<Ref<Scene8_Food>> before = holders();

  Tap(target.box.center());
  EXPECT_EQ(full, 1);
  EXPECT_EQ(dish->currentState, FoodState::onFullBusy);
  EXPECT_EQ(holders(), before) << "no place changes";
  float nearest = 1e9f;
  WaitFor(
      "the bounce to end",
      [&] {
        for (const PodnosFoodPlace& place : tray->list_PodnosFoodPlace) {
          nearest = std::min(nearest, Distance(dish->object().xy(), place.positionOnPodnos->xy()));
        }
        return dish->currentState != FoodState::onFullBusy;
      },
      5);
  EXPECT_LT(nearest, 0.6f) << "it went up to the tray before it turned back";
  ExpectHome(dish);
  EXPECT_EQ(dish->Get<SpriteView>()->layer().name(), "Background");
  Scene8_Podnos::OnPodnosFull->Clear();
}

TEST_F(BuffetTrayTest, TheBoyLeavesADishThatIsTakenBeforeHeGetsThere) {
  StartAt("Scene8");
  TapWhenReady("ButtonEasy");
  WaitForTheWalk(*this);
  const auto chosen = [this] { return std::ranges::count(logged(), "MRVK"); };
  const auto grabbed = [this] { return std::ranges::count(logged(), "Rundom Product"); };
  const long before = chosen();
  WaitFor("the boy's choice", [&] { return chosen() > before; });
  // He walks to the nearest wanted dish ahead of him; it goes onto the tray before he is there.
  const Ref<Scene8> buffet = Scene8::instance();
  const Vec2 boy = buffet->marvikController->object().xy();
  Ref<Scene8_Food> target;
  for (const Ref<Scene8_Food>& food : buffet->list_AllFoodOnScene) {
    if (!food || !food->isThisWantedFood || food->currentState != FoodState::none || food->object().xy().x <= boy.x) {
      continue;
    }
    if (!target || Distance(food->object().xy(), boy) < Distance(target->object().xy(), boy)) target = food;
  }
  ASSERT_TRUE(target);
  const float where = target->object().xy().x;
  const long grabs = grabbed();
  Scene8_Podnos::instance()->PlaceFood(target);
  WaitFor("the boy at the empty place", [&] { return buffet->marvikController->object().xy().x >= where; });
  RunFrames(2);
  EXPECT_EQ(grabbed(), grabs) << "he takes nothing there";
  EXPECT_EQ(std::ranges::count_if(Scene8_Podnos::instance()->list_PodnosFoodPlace,
                                  [&](const PodnosFoodPlace& place) { return place.currentFood == target; }),
            1);
}

TEST_F(BuffetTrayTest, TenMinutesOfWalkingLeaveTheCountOfObjectsFlat) {
  StartAt("Scene8");
  // In the hard way the boy takes only what is not wanted, so the walk goes on.
  WaitForTheTimeOut(*this, "ButtonHard");
  Tap("ButtonPlay");
  const auto count = [] { return FindObjects([](const SceneObject&) { return true; }, Among::All).size(); };
  // Tables come and go, so the count rises and falls; its highs must not climb.
  const auto highest = [&](float minutes) {
    size_t most = 0;
    for (float seconds = 0; seconds < minutes * 60; seconds += 5) {
      RunSeconds(5);
      most = std::max(most, count());
    }
    return most;
  };
  const size_t early = highest(3);
  RunSeconds(4 * 60);
  EXPECT_LE(highest(3), early);
  EXPECT_EQ(scene(), "Scene8");
}

}  // namespace
