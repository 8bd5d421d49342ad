#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/animation/idle_motion.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/physics/box_collider.h"
#include "game/toolkit/scenery.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

// How a child answers the arrow: along it, against it, or not at all.
enum class Swipes { Along, Against, None };

constexpr float kSwipePixels = 90;
// A shot of the swim every so many frames: a strip through it.
constexpr int kShotEvery = 15;

// The way that the arrow points, from its turn.
Vec2 ArrowWay() {
  const Ref<SceneObject> arrow = app::FindInScenes("Arrow");
  const float turn = glm::radians(arrow->local_angles().z);
  return glm::round(Vec2(std::cos(turn), std::sin(turn)));
}

void Swipe(Player& player, Vec2 way) {
  const Vec2 from = app::ScreenPositionOf(*app::FindInScenes("Main Camera"));
  player.TouchDown(from);
  for (int step = 1; step <= 4; ++step) player.TouchMove(from + way * (kSwipePixels * static_cast<float>(step) / 4));
  player.TouchUp();
}

// The points on the podium's steps, the top one first, as they were while the podium stood.
std::vector<std::string> PodiumPoints(Player& player) {
  std::vector<std::string> points;
  for (int step = 1; step <= 4; ++step) points.push_back(player.TextOf(fmt::format("TextPoints_{}", step)));
  return points;
}

// Returns the podium's points, and whom the top step holds. `watch` looks on at every move.
std::pair<std::vector<std::string>, std::string> PlayTheContest(Player& player, Swipes swipes,
                                                                const std::function<void()>& watch = {}) {
  std::vector<std::string> podium;
  std::string top;
  int swiped = 0;
  player.PlayToMap("Scene9", [&] {
    if (watch) watch();
    if (player.Sees("PedistalBase") && podium.empty()) {
      player.RunFrames();
      player.Shot("contest-podium");
      podium = PodiumPoints(player);
      const Vec2 step = app::FindInScenes("PedistalPos_1")->xy();
      for (const std::string_view name : {"Zuna", "Marvik", "Brulo_mama", "Brulo_papa"}) {
        if (Distance(app::FindInScenes(name)->xy(), step) < 0.01f) top = name;
      }
    }
    if (swipes == Swipes::None || !player.Sees("Arrow")) return;
    Swipe(player, swipes == Swipes::Along ? ArrowWay() : -ArrowWay());
    player.RunSeconds(0.3f);
    if (++swiped <= 5) player.Shot(fmt::format("contest-trick-{}", swiped));
  });
  return {podium, top};
}

// The whole screen, in the pixels that the boxes of things on it count.
Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Rubs to and fro across the cover of sand.
void Rub(Player& player) {
  const Vec2 middle = player.Where("Dust");
  const float reach = static_cast<float>(Screen::height()) * 0.22f;
  player.TouchDown(middle + Vec2(-reach, 0));
  for (int stroke = 0; stroke < 6; ++stroke) {
    const float height = reach * (static_cast<float>(stroke) / 5 - 0.5f);
    for (int step = 0; step <= 8; ++step) {
      const float along = reach * (static_cast<float>(step) / 4 - 1) * (stroke % 2 == 0 ? 1.0f : -1.0f);
      player.TouchMove(middle + Vec2(along, height));
    }
    if (stroke == 1) player.Shot("sand-castle-rubbing");
  }
  player.TouchUp();
}

// Returns the figures that were rubbed free, in order.
std::vector<std::string> PlayTheCastle(Player& player) {
  std::vector<std::string> figures;
  bool castle_seen = false;
  player.PlayToMap("Scene11", [&] {
    if (player.Sees("SandBar")) {
      for (const std::string_view figure : {"FigTurtle", "FigFish", "FigStar", "FigOctopus"}) {
        if (player.Sees(figure) && (figures.empty() || figures.back() != figure)) figures.emplace_back(figure);
      }
      Rub(player);
    }
    if (!castle_seen && player.Sees("fig4")) {
      castle_seen = true;
      player.RunSeconds(1);
      player.Shot("sand-castle-done");
    }
  });
  return figures;
}

}  // namespace

void PlayContest(Player& player) { std::ignore = PlayTheContest(player, Swipes::Along); }

void PlaySandCastle(Player& player) { std::ignore = PlayTheCastle(player); }

using ContestTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, ContestTest, testing::ValuesIn(kWaysToPlay));

TEST_P(ContestTest, SwipesAlongTheArrowScore) {
  StartAt("Scene9", GetParam());
  const auto [podium, top] = PlayTheContest(*this, Swipes::Along);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-65", "zb-66", "zb-114", "zb-71", "zb-72", "qv-2", "m-7", "zb-118"}));
  EXPECT_GT(TimesHeard("Zvyk zaleta"), 0);
  EXPECT_EQ(TimesHeard("zb-114"), 1) << "only the first jump stops for the hint";
  ASSERT_EQ(podium.size(), 4u);
  EXPECT_NE(podium.front(), "0");
}

TEST_P(ContestTest, SwipesAgainstTheArrowStillMakeTricks) {
  StartAt("Scene9", GetParam());
  const auto [podium, top] = PlayTheContest(*this, Swipes::Against);
  EXPECT_GT(TimesHeard("wrong"), 0);
  if (control() == Control::Drags) {
    EXPECT_EQ(TimesHeard("Zvyk zaleta"), 0);
    EXPECT_THAT(podium, testing::ElementsAre("0", "0", "0", "0"));
  }
}

TEST_P(ContestTest, WithNoSwipesTheGirlWinsUnlessTheJumpersOwnTricksScore) {
  StartAt("Scene9", GetParam());
  const auto [podium, top] = PlayTheContest(*this, Swipes::None);
  ASSERT_EQ(podium.size(), 4u);
  std::vector<int> points;
  for (const std::string& text : podium) points.push_back(std::stoi(text));
  EXPECT_TRUE(std::ranges::is_sorted(points, std::greater<>())) << testing::PrintToString(podium);
  if (control() == Control::Drags) {
    EXPECT_EQ(TimesHeard("wrong"), 0);
    // Everyone has 0: the girl, whom the tie leaves the winner, is named and stands on the top step.
    EXPECT_THAT(podium, testing::ElementsAre("0", "0", "0", "0"));
    EXPECT_EQ(top, "Zuna");
    EXPECT_THAT(lines(), testing::Contains("zb-77"));
    EXPECT_THAT(lines(), testing::Not(testing::Contains(testing::AnyOf("zb-74", "zb-75", "zb-76"))));
  } else {
    // In the younger child's control each jumper does one trick by itself, which scores only when the arrow points
    // right; whoever stands alone on the top step is named.
    EXPECT_EQ(TimesHeard("wrong") + TimesHeard("Zvyk zaleta"), 4);
    EXPECT_EQ(std::ranges::count_if(points, [](int each) { return each > 0; }), TimesHeard("Zvyk zaleta"));
    const std::map<std::string, std::string> named{
        {"Zuna", "zb-77"}, {"Marvik", "zb-76"}, {"Brulo_mama", "zb-75"}, {"Brulo_papa", "zb-74"}};
    if (points[0] > points[1]) {
      ASSERT_TRUE(named.contains(top)) << "nobody on the top step";
      EXPECT_THAT(lines(), testing::Contains(named.at(top)));
    }
  }
}

TEST_P(ContestTest, EveryTargetInViewFitsAFinger) {
  StartAt("Scene9", GetParam());
  const float least = 115.f * static_cast<float>(GetParam().height) / 720;
  std::set<std::string> too_small;
  std::ignore = PlayTheContest(*this, Swipes::Along, [&] {
    if (scene() != "Scene10") return;
    for (const app::Target& target : app::TargetsInView()) {
      // The whole hit area, also where the edge of the screen cuts it.
      Rect box = target.box;
      if (const Ref<BoxCollider> collider = target.object->Get<BoxCollider>(); collider && !target.ui) {
        const Rect world = collider->WorldBounds();
        box = Rect::Between(Camera::main()->WorldToScreen(world.min()), Camera::main()->WorldToScreen(world.max()));
      }
      if (std::min(std::abs(box.width), std::abs(box.height)) < least) too_small.insert(target.object->name());
    }
  });
  EXPECT_THAT(too_small, testing::IsEmpty());
}

TEST_P(ContestTest, TheScoreHidesNoneOfTheFamily) {
  StartAt("Scene9", GetParam());
  std::set<std::string> hidden;
  std::ignore = PlayTheContest(*this, Swipes::Along, [&] {
    if (!Sees("Score")) return;
    const Rect score = ScreenBox("Score");
    for (const std::string_view name : {"Zuna", "Marvik", "Brulo_mama", "Brulo_papa"}) {
      if (!score.Intersection(ScreenBox(name)).empty()) hidden.emplace(name);
    }
  });
  EXPECT_THAT(hidden, testing::IsEmpty());
}

// All the way up and down a flight, something in the sky that moves by itself is in view: a bird, a balloon, a
// twinkling star, a drifting cloud.
TEST_P(ContestTest, ThroughoutAFlightSomethingInTheSkyMovesByItself) {
  StartAt("Scene9", GetParam());
  // Enough of it to be seen, not a corner cut by the edge.
  const float least = 40.f * static_cast<float>(GetParam().height) / 720;
  const SortingLayer ui = SortingLayer::Named("UI");
  std::set<std::string> bare;
  std::ignore = PlayTheContest(*this, Swipes::None, [&] {
    if (scene() != "Scene10" || !Sees("Arrow")) return;
    std::vector<Ref<SceneObject>> moving;
    for (const Ref<IdleMotion>& motion : FindComponents<IdleMotion>()) moving.push_back(motion->object());
    for (const Ref<Clouds>& clouds : FindComponents<Clouds>()) moving.push_back(clouds->object());
    const bool seen = std::ranges::any_of(moving, [&](const Ref<SceneObject>& prop) {
      return std::ranges::any_of(prop->GetAllBelow<SpriteView>(), [&](const Ref<SpriteView>& sprite) {
        if (sprite->layer() == ui || !sprite->enabled() || !sprite->object().active_in_scene()) return false;
        const Rect world = sprite->WorldBounds();
        const Rect in_view =
            Rect::Between(Camera::main()->WorldToScreen(world.min()), Camera::main()->WorldToScreen(world.max()))
                .Intersection(ScreenRect());
        return in_view.width >= least && in_view.height >= least;
      });
    });
    if (!seen) bare.insert(fmt::format("{:.0f}", app::FindInScenes("Main Camera")->xy().y));
  });
  EXPECT_THAT(bare, testing::IsEmpty()) << "the heights where nothing moves";
}

// At the top of a flight, the moon, the planets, the rocket and the smiling star are whole on the screen, and none of
// them lies under the menu button.
TEST_P(ContestTest, TheTopOfAFlightShowsItsSkyWholeAndClearOfTheMenu) {
  StartAt("Scene9", GetParam());
  constexpr float kNearTheTop = 148.5f;
  std::set<std::string> cut, hidden;
  int tops = 0;
  std::ignore = PlayTheContest(*this, Swipes::None, [&] {
    if (scene() != "Scene10" || app::FindInScenes("Main Camera")->xy().y < kNearTheTop) return;
    ++tops;
    Rect menu;
    for (const app::Target& target : app::TargetsInView()) {
      if (target.object->name() == "ButtonMenu") menu = target.box;
    }
    for (const std::string_view name : {"moon", "planet", "planet-small", "rocket", "big-star"}) {
      if (!WhollyInView(name)) cut.emplace(name);
      if (ScreenBox(name).Overlaps(menu)) hidden.emplace(name);
    }
  });
  EXPECT_GT(tops, 0);
  EXPECT_THAT(cut, testing::IsEmpty());
  EXPECT_THAT(hidden, testing::IsEmpty());
}

// The planets, the moon, the rocket and the stars of the upper sky stand where neither the arrow nor the score passes
// over them, all the way up a flight and down again.
TEST_P(ContestTest, TheArrowAndTheScoreHideNothingOfTheUpperSky) {
  StartAt("Scene9", GetParam());
  std::set<std::string> hidden;
  std::ignore = PlayTheContest(*this, Swipes::None, [&] {
    if (scene() != "Scene10" || !Sees("Arrow")) return;
    const Rect arrow = ScreenBox("Arrow"), score = ScreenBox("Score");
    for (const std::string_view name :
         {"moon", "planet", "planet-small", "rocket", "big-star", "planet-far-1", "planet-far-2", "crescent"}) {
      const Rect prop = ScreenBox(name);
      if (prop.Overlaps(arrow)) hidden.insert(fmt::format("{} by the arrow", name));
      if (prop.Overlaps(score)) hidden.insert(fmt::format("{} by the score", name));
    }
  });
  EXPECT_THAT(hidden, testing::IsEmpty());
}

// Wherever the view comes to rest, under the water too, the pier shows with the boards that the family walks on, or
// not at all: never as a strip of its underside along the top of the screen; and the buoy and the props of the
// backdrop show whole or not at all. While the view rises with a swimmer, no corner of the pier or its board shows.
TEST_P(ContestTest, UnderTheWaterThePierShowsItsBoardsOrNothingAndTheBuoyShowsWhole) {
  StartAt("Scene9", GetParam());
  std::optional<Vec2> last;
  std::set<std::string> slivers, buoy_cut, corners;
  bool props_watched = false;
  std::ignore = PlayTheContest(*this, Swipes::Along, [&] {
    if (scene() != "Scene10") return;
    const Vec2 view = app::FindInScenes("Main Camera")->xy();
    const bool resting = last && Distance(*last, view) < 1e-4f;
    // Up from a dive, or on along with the swim; not back to the pier for the next jump.
    const bool rising = last && view.y > last->y && view.x >= last->x && view.y < 0;
    last = view;
    const std::string at = fmt::format("at {:.1f}, {:.1f}", view.x, view.y);
    const Rect pier = ScreenBox("pier");
    if (resting && pier.Overlaps(ScreenRect()) && pier.max().y > ScreenRect().max().y) slivers.insert(at);
    if (resting && ScreenBox("buoy").Overlaps(ScreenRect()) && !WhollyInView("buoy")) buoy_cut.insert(at);
    if (rising && (pier.Overlaps(ScreenRect()) || ScreenBox("Doska").Overlaps(ScreenRect()))) corners.insert(at);
    if (resting && view.y < 0 && !props_watched) {
      props_watched = true;
      ExpectPropsWholeOrOut("the view that rests on a dive");
    }
  });
  EXPECT_TRUE(props_watched);
  EXPECT_THAT(slivers, testing::IsEmpty());
  EXPECT_THAT(buoy_cut, testing::IsEmpty());
  EXPECT_THAT(corners, testing::IsEmpty()) << "the pier in view while the view rises with a swimmer";
}

// While one of the family swims to the side, every one in the water, the swimmer and those who swam before, shows
// whole or not at all: none is cut by an edge of the screen.
TEST_P(ContestTest, EverySwimmerInTheWaterShowsWholeOrNotAtAll) {
  StartAt("Scene9", GetParam());
  constexpr std::array<std::string_view, 4> kFamily{"Zuna", "Marvik", "Brulo_mama", "Brulo_papa"};
  std::map<std::string_view, float> last_x;
  std::set<std::string> cut;
  int swimming = 0;
  std::ignore = PlayTheContest(*this, Swipes::Along, [&] {
    if (scene() != "Scene10") return;
    const float surface = app::FindInScenes("Sea")->xy().y;
    std::vector<std::string_view> in_water;
    bool swims = false;
    for (const std::string_view name : kFamily) {
      const Vec2 at = app::FindInScenes(name)->xy();
      if (at.y >= surface) continue;
      in_water.push_back(name);
      // Along to the side; not sinking from the dive.
      if (last_x.contains(name) && at.x > last_x[name] + 1e-4f) swims = true;
      last_x[name] = at.x;
    }
    if (!swims) return;
    if (++swimming % kShotEvery == 0) Shot(fmt::format("contest-swim-{}", swimming / kShotEvery));
    const Vec2 view = app::FindInScenes("Main Camera")->xy();
    for (const std::string_view name : in_water) {
      if (ScreenBox(name).Overlaps(ScreenRect()) && !WhollyInView(name))
        cut.insert(fmt::format("{} at {:.1f}, {:.1f}", name, view.x, view.y));
    }
  });
  EXPECT_GT(swimming, 0);
  EXPECT_THAT(cut, testing::IsEmpty()) << "cut by the edge, with the view at";
}

TEST_P(ContestTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene9", PlayContest, GetParam()); }

using SandCastleTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, SandCastleTest, testing::ValuesIn(kWaysToPlay));

TEST_P(SandCastleTest, RubbingUncoversThreeFiguresAndTheCastle) {
  StartAt("Scene11", GetParam());
  const std::vector<std::string> figures = PlayTheCastle(*this);
  // Three different figures, one for each of the family who digs along.
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(std::set<std::string>(figures.begin(), figures.end()).size(), 3u);
  EXPECT_THAT(lines(), testing::IsSupersetOf({"zb-78", "zb-79", "zb-73", "zb-74", "zb-75", "zb-77", "zb-76", "zb-84"}));
  EXPECT_EQ(TimesHeard("zb-82") + TimesHeard("zb-83"), 4) << "each figure and the castle are praised";
}

// The girl's reminder and her praise are both her lines: a figure rubbed free while she reminds is praised, and the
// reminder is not said again.
TEST_P(SandCastleTest, AFigureUncoveredDuringTheReminderIsPraised) {
  StartAt("Scene11", GetParam());
  WaitForLine("zb-80");
  RunSeconds(0.3f);
  while (Sees("SandBar")) Rub(*this);
  RunSeconds(5);
  const std::vector<std::string> spoken = lines();
  const auto reminder = std::ranges::find(spoken, "zb-80");
  const auto praise =
      std::find_if(reminder, spoken.end(), [](const std::string& line) { return line == "zb-82" || line == "zb-83"; });
  ASSERT_TRUE(praise != spoken.end()) << "no praise for the figure";
  EXPECT_THAT(std::vector<std::string>(std::next(reminder), praise), testing::Each("zb-81"))
      << "the reminder was said again";
}

// The family stands whole in view on every screen: beside the heap as the boy starts, and round the castle at the end.
TEST_P(SandCastleTest, TheWholeFamilyIsInViewAtTheStartAndAtTheCastle) {
  const std::array<std::string, 4> family{"Brulo_papa", "Brulo_mama", "Zuna", "Marvik"};
  std::set<std::string> out_of_view;
  const auto all_in_view = [&](std::string_view moment) {
    for (const std::string& member : family) {
      if (!WhollyInView(member)) out_of_view.insert(fmt::format("{} {}", member, moment));
    }
  };
  StartAt("Scene11", GetParam());
  WaitForLine("zb-78");
  all_in_view("at the start");
  WaitFor(
      "the castle",
      [&] {
        if (Sees("SandBar")) Rub(*this);
        return Sees("fig4");
      },
      300);
  RunSeconds(1);
  all_in_view("at the castle");
  EXPECT_THAT(out_of_view, testing::IsEmpty());
}

// A child who rubs before the girl asks frees each figure all the same, and no hint hand is left swiping after it.
TEST_P(SandCastleTest, NoHintIsLeftOverForAChildWhoRubsBeforeBeingAsked) {
  StartAt("Scene11", GetParam());
  bool hint_on_the_castle = false;
  WaitFor(
      "the castle",
      [&] {
        Rub(*this);
        RunSeconds(1.5f);
        return Sees("fig4");
      },
      300);
  for (int second = 0; second < 3 && scene() == "Scene11"; ++second) {
    hint_on_the_castle = hint_on_the_castle || SeesHint();
    RunSeconds(1);
  }
  EXPECT_FALSE(hint_on_the_castle);
}

TEST_P(SandCastleTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene11", PlaySandCastle, GetParam()); }
