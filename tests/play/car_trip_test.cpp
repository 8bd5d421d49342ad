#include "engine/audio/mixer.h"
#include "framework/scenes/scene_loader.h"
#include "game/minigames/cartrip/dashboard.h"
#include "game/minigames/cartrip/road_parts.h"
#include "game/minigames/cartrip/scoring.h"
#include "game/minigames/cartrip/title_screen.h"
#include "play/levels.h"
#include "play/random_tapper.h"

namespace {

using Lane = c_Second::me_positionPlayer;

// From the top of the road down.
int Row(Lane lane) { return lane == Lane::top ? 0 : lane == Lane::center ? 1 : 2; }

c_Second& Road() { return *Require<c_Second>("Road"); }
c_MainScr& Trip() { return *c_MainScr::instance(); }
c_paenl& Dashboard() { return *Require<c_paenl>("Dashboard"); }

bool Driving(Player& player) { return player.scene() == "Scene1_game_car" && !Zuv::SceneLoader::IsLoadingLevel(); }

// One lane towards `lane`, by the steering buttons: left takes the car up the road.
void SteerTowards(Player& player, Lane lane) {
  const int from = Row(Road().pos_Blue_car), to = Row(lane);
  if (from != to) player.Tap(to < from ? "ButtonLeftSideRul" : "ButtonRightSideRul");
}

// A lane that no car holds, beside the one the family's car is in.
std::optional<Lane> FreeLaneBeside() {
  c_Second& road = Road();
  for (const Lane lane : {Lane::top, Lane::center, Lane::down}) {
    if (std::abs(Row(lane) - Row(road.pos_Blue_car)) == 1 && !road.lane(lane).used && lane != road.pos_Mission_car &&
        lane != road.pos_Mission_car2) {
      return lane;
    }
  }
  return std::nullopt;
}

// What a child who listens to the narrator does on the road: one touch, or none.
void DriveWell(Player& player) {
  if (!Driving(player)) return;
  c_Second& road = Road();
  c_paenl& panel = Dashboard();
  if (Trip().GameFinish || road.b_carMoov) return;
  const bool in_our_lane = road.pos_Mission_car2 == road.pos_Blue_car;
  if (road.miss3 && !panel.roofOpen) return player.Tap("Buttonredbutton");
  if (road.miss4 && in_our_lane && !panel.windowOpen) return player.Tap("Buttongreenbutton");
  // With the window raised the smoke is kept out; the smoking car goes on once the family's car leaves its lane.
  if (road.miss4 && in_our_lane && Trip().chekWayMiss4 >= 0) {
    if (const std::optional<Lane> free = FreeLaneBeside()) SteerTowards(player, *free);
    return;
  }
  if (road.miss2 && in_our_lane && !panel.b_bt_purple) return player.Tap("Buttonpurplebutton");
  if (road.miss1 && road.pos_Mission_car == road.pos_Blue_car) {
    if (const std::optional<Lane> free = FreeLaneBeside()) SteerTowards(player, *free);
    return;
  }
  if (road.missCoins && road.pos_coints != Lane::notUse && road.pos_coints != road.pos_Blue_car && !road.miss4) {
    const Lane toward = Row(road.pos_coints) < Row(road.pos_Blue_car)
                            ? (Row(road.pos_Blue_car) == 2 ? Lane::center : Lane::top)
                            : (Row(road.pos_Blue_car) == 0 ? Lane::center : Lane::down);
    if (!road.lane(toward).used || road.pos_coints == toward) SteerTowards(player, toward);
  }
}

// A flag of the language that the player speaks closes the flags panel.
std::string FlagOfLocale() { return Device::language() == SystemLanguage::Russian ? "Flag_russian" : "Flag_english"; }

// No target of the trip is smaller than this at 1280x720; the road's cars are looked at this often.
constexpr float kLeastTarget = 90;
constexpr int kFramesBetweenLooks = 30;

class CarTripTest : public PlayerInEachWay {
 protected:
  void SetUp() override {
    // The arrival that follows the drive is built elsewhere; the trip only needs to reach it.
    if (!Stage::CanLoad("Scene1_End")) AddScene("Scene1_End", "objects: []");
  }
};

INSTANTIATE_TEST_SUITE_P(, CarTripTest, testing::ValuesIn(kWaysToPlay));

}  // namespace

void PlayCarTrip(Player& player) {
  if (player.scene() == "CarTripTitle" && c_MainScr::instance()->ob_b_bottons) {
    if (Require<c_First>("Title")->key1) player.Tap(FlagOfLocale());
    player.TapWhenReady("Play");
  }
  player.WaitFor(
      "the arrival",
      [&] {
        DriveWell(player);
        return player.scene() == "Scene1_End";
      },
      120);
}

TEST_P(CarTripTest, IsDrivenByTouchFromTheTitleToTheArrival) {
  StartAt("CarTripTitle", GetParam());
  RunSeconds(1);
  Shot(fmt::format("car-trip-title-{}", GetParam().width));
  ExpectTargetsAtLeast(kLeastTarget, "the title");
  TapWhenReady("Play");
  RunSeconds(1.5f);
  Shot(fmt::format("car-trip-walk-{}", GetParam().width));
  WaitForScene("Scene1_game_car");
  // The family's car, the mission cars and the dashboard, as they come and go.
  int frames = 0;
  WaitFor("the end of the drive", [&] {
    if (++frames % kFramesBetweenLooks == 0) ExpectTargetsAtLeast(kLeastTarget, "the drive");
    DriveWell(*this);
    return c_MainScr::instance()->time >= 40;
  });
  Shot(fmt::format("car-trip-results-{}", GetParam().width));
  PlayCarTrip(*this);
  EXPECT_THAT(heard(), testing::Contains("narrator-11"));
  EXPECT_THAT(heard(), testing::Contains("coin"));
  EXPECT_GT(c_MainScr::instance()->resultCoins, 0);
  // A child who does what the narrator asks loses no star and hears no miss line.
  for (const char* miss : {"star-lost", "narrator-0", "narrator-1", "narrator-2", "narrator-9", "narrator-10"}) {
    EXPECT_THAT(heard(), testing::Not(testing::Contains(miss)));
  }
}

TEST_P(CarTripTest, SurvivesTheTapper) {
  StartAt("CarTripTitle", GetParam());
  RandomTapper(*this, GetParam().seed, {"quit"}).Play(60);
  PlayCarTrip(*this);
  EXPECT_EQ(scene(), "Scene1_End");
}
