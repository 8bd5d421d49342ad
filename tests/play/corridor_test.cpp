#include "game/scenes/scene5/corridor.h"

#include <set>

#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "play/cloud_watch.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;

// What the residents may want; the porter's cloud shows its picture.
constexpr std::array<std::string_view, 6> kThings{"Girya", "Towel", "Letter", "Notes", "Crab", "Bottle"};
const std::vector<std::string> kNotThat{"zb-16", "zb-17", "zb-18"};

std::string WantedThing(const Player& player) {
  for (const std::string_view thing : kThings) {
    if (player.Sees(fmt::format("Cloud{}", thing))) return std::string(thing);
  }
  return {};
}

// Gives what the cloud shows.
bool GiveWantedThing(Player& player) {
  const std::string thing = WantedThing(player);
  if (thing.empty() || !player.IsTarget(thing)) return false;
  player.Tap(thing);
  return true;
}

// Leaves every door to open by itself; the choices are made by the given move, or as soon as the cloud shows.
void PlayWithoutTouchingDoors(Player& player, const std::function<void()>& choose = {}) {
  const std::function<void()> give = [&] { GiveWantedThing(player); };
  player.PlayToMap("Scene5", choose ? choose : give);
}

}  // namespace

void PlayCorridor(Player& player) {
  player.PlayToMap("Scene5", [&] {
    if (!GiveWantedThing(player) && player.SeesHint()) player.FollowHint();
  });
}

namespace {

using CorridorTest = PlayerInEachWay;
INSTANTIATE_TEST_SUITE_P(, CorridorTest, testing::ValuesIn(kWaysToPlay));

TEST_P(CorridorTest, AWrongThingIsTurnedDownAndTheRightOneGoesToTheDoor) {
  StartAt("Scene5", GetParam());
  FollowHint();
  WaitFor("the porter's cloud", [this] { return !WantedThing(*this).empty(); });
  const std::string wanted = WantedThing(*this);
  WaitForSilence();
  // The flowers are a spare that nobody wants.
  Tap("Flowers");
  EXPECT_EQ(Require<Animator>("Flowers")->state(), "ThingsNo") << "it shakes";
  RunSeconds(0.5f);
  EXPECT_THAT(lines(), Contains(AnyOfArray(kNotThat)));
  EXPECT_EQ(WantedThing(*this), wanted) << "the choice stays open";

  const Vec2 before = Where(wanted);
  Tap(wanted);
  RunSeconds(1.5f);
  EXPECT_GT(TimesHeard("Zvyk zaleta"), 0);
  EXPECT_NE(Where(wanted), before) << "the thing flies to the door";
  PlayCorridor(*this);
  EXPECT_THAT(lines(), IsSupersetOf({"m-12", "zb-23", "m-23", "m-22", "zb-34"}));
  EXPECT_EQ(Preferences::GetInt("Scene6"), 1);
}

// While the porter waits for a choice, each thing on his trolley is a finger's touch of its own: at least the size
// that the look asks of a hit area, and apart from its neighbours.
TEST_P(CorridorTest, TheThingsOnTheTrolleyAreLargeTargetsApart) {
  constexpr float kGoodTarget = 115;
  StartAt("Scene5", GetParam());
  FollowHint();
  WaitFor("the porter's cloud", [this] { return !WantedThing(*this).empty(); });
  WaitForSilence();
  ExpectTargetsAtLeast(kGoodTarget, "the trolley");
  std::vector<app::Target> things;
  for (const app::Target& target : app::TargetsInView()) {
    const std::string& name = target.object->name();
    if (name == "Flowers" || std::ranges::find(kThings, name) != kThings.end()) things.push_back(target);
  }
  ASSERT_EQ(things.size(), kThings.size() + 1) << "every thing, and the spare flowers, in view";
  for (auto one = things.begin(); one != things.end(); ++one) {
    EXPECT_GE(std::min(one->box.width, one->box.height), kGoodTarget * Screen::size().y / 720) << one->object->name();
    for (auto other = one + 1; other != things.end(); ++other) {
      EXPECT_FALSE(one->box.Overlaps(other->box)) << one->object->name() << " and " << other->object->name();
    }
  }
}

// Wherever the family stops at a door, and all the way there, it, the porter and his trolley stand whole in view on
// every screen: the view keeps up with the walk from its first step, also when it comes back from the trolley.
TEST_P(CorridorTest, OnTheWayAndAtEachDoorTheFamilyAndThePorterWithHisTrolleyAreInView) {
  constexpr float kCameraSettles = 1.5f;
  const std::array<std::string, 6> walkers{"Brulo_papa", "Brulo_mama", "Zuna", "Marvik", "Pig_papa", "Telega_"};
  StartAt("Scene5", GetParam());
  const auto girl = Require<PlayerController>("Zuna");
  std::set<std::string> out_of_view;
  int stops = 0;
  bool walking = false;
  const auto look = [&](std::string_view where) {
    for (const std::string& each : walkers) {
      if (!WhollyInView(each)) out_of_view.insert(fmt::format("{} {} {}", each, where, stops + (walking ? 1 : 0)));
    }
  };
  PlayToMap("Scene5", [&] {
    if (girl->WalkCheck()) {
      walking = true;
      look("on the way to stop");
      return;
    }
    if (walking) {
      walking = false;
      ++stops;
      RunSeconds(kCameraSettles);
      look("at stop");
    }
    if (!GiveWantedThing(*this) && SeesHint()) FollowHint();
  });
  EXPECT_GE(stops, 3);
  EXPECT_THAT(out_of_view, testing::IsEmpty());
}

TEST_P(CorridorTest, SurvivesTheTapper) { ExpectSurvivesTheTapper(*this, "Scene5", PlayCorridor, GetParam()); }

using CorridorVisitTest = Player;

TEST_F(CorridorVisitTest, AnyDoorOpensButTheVisitBelongsToTheDoorTheFamilyStandsAt) {
  // This corridor has the sloth, the raccoon and the cat, in that order.
  StartAt("Scene5", {.seed = 1});
  WaitForLine("zb-23");
  WaitFor("the first door",
          [this] { return !Require<PlayerController>("Zuna")->WalkCheck() && TimesHeard("тележка едет"); });
  RunSeconds(0.5f);
  EXPECT_FALSE(Sees("Door_coon/Door/Sign/TableFace"));
  // Its number shows above the trolley that stands before it.
  Tap(Where("Door_coon/Door/Nameboard"));
  WaitForLine("zb-31");
  EXPECT_TRUE(Sees("Door_coon/Door/Sign/TableFace")) << "the raccoon's sign has turned";
  EXPECT_FALSE(Sees("Door_lenivec/Door/Sign/TableFace"));
  EXPECT_EQ(TimesHeard("m-3"), 1);

  // The porter still serves the sloth, whose door the family stands at.
  WaitFor("the porter's cloud", [this] { return !WantedThing(*this).empty(); });
  EXPECT_EQ(WantedThing(*this), Scene5::instance()->list_doorsQueue.front()->myWantedThing.thingName);
  PlayCorridor(*this);
}

// Each wish comes with the cloud's puff and grows with it: the cloud never shows empty while it opens.
TEST_F(CorridorVisitTest, TheCloudNeverOpensEmpty) {
  constexpr double kOpeningSeconds = 1;  // the child waits while the cloud opens
  StartAt("Scene5", {.seed = 1});
  // The thing thought of is drawn whole inside the puff.
  CloudWatch cloud(*this, [this] {
    const std::string thing = WantedThing(*this);
    if (thing.empty()) return false;
    const Rect puff = ScreenBox("Puff"), picture = ScreenBox(fmt::format("Cloud{}", thing));
    return puff.Contains(Vec2(picture.x, picture.y)) &&
           puff.Contains(Vec2(picture.x + picture.width, picture.y + picture.height));
  });
  PlayWithoutTouchingDoors(*this, [&] {
    cloud.Look();
    if (cloud.UpFor(kOpeningSeconds)) GiveWantedThing(*this);
  });
  EXPECT_EQ(cloud.opened(), 3) << "the sloth, the raccoon and the cat each want a thing";
  EXPECT_EQ(cloud.empty(), 0) << "frames of a puff without its picture";
}

// Three corridors that between them have every kind of door; nobody touches one.
using CorridorDoorsTest = Player;

TEST_F(CorridorDoorsTest, EveryKindOfDoorOpensByItselfAndAnswers) {
  std::set<std::string> said;
  for (const std::uint64_t seed : {4, 11, 12}) {
    StartAt("Scene5", {.seed = seed});
    PlayWithoutTouchingDoors(*this);
    EXPECT_GT(TimesHeard("zb-24"), 0) << "the girl reminds the child to touch the door";
    for (const std::string& line : lines()) said.insert(line);
    EXPECT_TRUE(HasPassed("Scene5"));
  }
  // The rhinoceros, giraffe, sloth, bison, beaver, raccoon, cat, the empty room and the family's own, and what the
  // residents answer.
  EXPECT_THAT(said, IsSupersetOf({"zb-25", "zb-27", "zb-28", "zb-29", "zb-30", "zb-31", "zb-32", "zb-33", "zb-34",
                                  "m-1", "m-2", "m-3", "m-20", "m-22"}));
}

}  // namespace
