/*
 * Runs the road scene with its own schedulers stopped, starts one mission at a time by calling the
 * road directly, answers it with taps on the dashboard and checks the outcome. The usual order is
 * to send a mission, wait until it stops or passes, act, wait for its flag such as miss2 to fall,
 * and then read the points. Lane and car state is read from c_Second, score and counters from the
 * c_MainScr instance; some tests write these fields to set up a rare case.
 */
#include "game/minigames/cartrip/dashboard.h"
#include "game/minigames/cartrip/road_parts.h"
#include "game/minigames/cartrip/scoring.h"
#include "play/player.h"

namespace {

using Lane = c_Second::me_positionPlayer;
using testing::Contains;
using testing::Not;

// The drive with nothing on the road but the mission that a test sends: no scheduler, no coins, no end.
class CarTripMissionTest : public Player {
 protected:
  // The calls are cancelled after two frames, so that those which the road and the dial schedule
  // while they start are caught too. Tests that need coins switch CoinTimer on again.
  void SetUp() override {
    if (!Stage::CanLoad("Scene1_End")) AddScene("Scene1_End", "objects: []");
    StartAt("Scene1_game_car");
    RunFrames(2);
    Require<c_game>("Road")->CancelAllCalls();
    Require<c_timer>("Dial")->CancelAllCalls();
    RequireObject("CoinTimer")->set_active(false);
    std::ignore = heard();
  }

  // Static, so that wait conditions without a capture can call it. The component is looked up at
  // each call instead of being kept in the fixture.
  static c_Second& road() { return *Require<c_Second>("Road"); }
  static c_MainScr& trip() { return *c_MainScr::instance(); }
  static c_paenl& panel() { return *Require<c_paenl>("Dashboard"); }
  int points() const { return trip().resultGame; }

  // Sends oncoming (or smoking) cars until one comes in the family's lane, as the scheduler would.
  void SendInOurLane(void (c_Second::*start)()) {
    for (int tries = 0; tries < 20; ++tries) {
      // Both flags must be down, because oncoming and smoking cars share ob_carToMission2 and
      // pos_Mission_car2. A car that came in another lane is thus left to drive off before the
      // next try.
      WaitFor("a clear road", [] { return !road().miss2 && !road().miss4; });
      (road().*start)();
      // Returns while the car is still on its way; a test that counts seconds from the stop has to
      // call WaitUntilItStopsAhead next.
      if (road().pos_Mission_car2 == road().pos_Blue_car) return;
    }
    throw std::runtime_error("no car came in the family's lane");
  }
  void WaitUntilItStopsAhead() {
    WaitFor("the car to stop ahead", [] {
      // The reference can be empty, so it is tested before its position is read. Point 3 of the
      // way is the stopping place, and the small tolerance accepts a car that ends just beside it.
      const Ref<SceneObject> car = road().ob_carToMission2;
      return car && Distance(car->position(), road().ml_wayForCarMIiss2.at(3)->position()) < 0.02f;
    });
  }
  // A press that starts no move passes the wait at once, so callers check pos_Blue_car wherever
  // the lane reached matters.
  void Steer(std::string_view button) {
    Tap(button);
    WaitFor("the lane move", [] { return !road().b_carMoov; });
  }
  // Lines said from the time the test began.
  bool Said(std::string_view line) { return TimesHeard(line) > 0; }
};

// How many checks find the oncoming car blocked before the child honks, and the points that follow.
struct Honk {
  int misses;
  // Three stars less one for each miss: 3 - 2 = 1, down to 0 at three misses.
  int points;
};

class OncomingCarTest : public CarTripMissionTest, public testing::WithParamInterface<Honk> {};

INSTANTIATE_TEST_SUITE_P(, OncomingCarTest, testing::Values(Honk{0, 3}, Honk{1, 2}, Honk{2, 1}, Honk{3, 0}));

}  // namespace

TEST_P(OncomingCarTest, HonkingSendsItAsideWithTheStarsLeft) {
  SendInOurLane(&c_Second::f_checkAwAy2);
  // The checks come 3 s apart, from the moment that it stops.
  WaitUntilItStopsAhead();
  // The half second keeps the tap clear of a check. With 2 misses it comes 6.5 s after the stop:
  // the checks at 3 s and 6 s have failed and the one at 9 s is still to come. With 0 misses it
  // comes at 0.5 s, before the first check.
  RunSeconds(3.0f * static_cast<float>(GetParam().misses) + 0.5f);
  // The counter equals the misses up to two but reads 6 after the third.
  EXPECT_EQ(trip().chekWayMiss2, GetParam().misses == 3 ? 6 : GetParam().misses);
  if (GetParam().misses > 0) EXPECT_TRUE(Said("narrator-2") || Said("narrator-9"));
  Tap("Buttonpurplebutton");
  // The points are read once the car has gone, so anything added while it leaves would show too.
  WaitFor("the car to leave", [] { return !road().miss2; });
  EXPECT_EQ(points(), GetParam().points);
}

// The family steers away without waiting for the car to stop, so no check has failed yet and the
// full 3 points are due.
TEST_F(CarTripMissionTest, AnOncomingCarIsAlsoAnsweredByLeavingItsLane) {
  SendInOurLane(&c_Second::f_checkAwAy2);
  // The scene's own line for the first car; the later ones say line 5.
  EXPECT_TRUE(Said("first-oncoming") || Said("narrator-5"));
  // Left takes the car up the road and right takes it down. From the top lane the way out is
  // right; from the centre or the bottom, left works.
  Steer(road().pos_Blue_car == Lane::top ? "ButtonRightSideRul" : "ButtonLeftSideRul");
  WaitFor("the car to leave", [] { return !road().miss2; });
  EXPECT_EQ(points(), 3);
}

TEST_F(CarTripMissionTest, TheOvertakingCarGivesNoPointsEitherWay) {
  while (!road().miss1) road().f_checkAwAy();
  // The starting call is repeated until miss1 rises, since one call need not start a car. The car
  // has to come beside the family, or letting it pass would prove nothing.
  ASSERT_NE(road().pos_Mission_car, road().pos_Blue_car);
  // Right: let it pass.
  WaitFor("the car to pass", [] { return !road().miss1; });
  // Also needed by the second half: Said counts from the start of the test, so a line spoken here
  // would end the later wait for the honk too early.
  EXPECT_FALSE(Said("narrator-0") || Said("narrator-1") || Said("narrator-10"));
  EXPECT_EQ(points(), 0);

  // Wrong: cut in front of it from the centre lane, and stay there until it honks.
  while (!road().miss1) road().f_checkAwAy();
  // Kept in a local, because the road's own field is reset when the mission ends and the lane is
  // needed again for steering back.
  const Lane lane = road().pos_Mission_car;
  Steer(lane == Lane::top ? "ButtonLeftSideRul" : "ButtonRightSideRul");
  ASSERT_EQ(road().pos_Blue_car, lane);
  WaitFor(
      "the car to fall back and honk",
      [this] { return Said("narrator-0") || Said("narrator-1") || Said("narrator-10"); }, 20);
  // The reverse of the press above: it returns the family to the centre and clears the lane,
  // without which the car could not pass.
  Steer(lane == Lane::top ? "ButtonRightSideRul" : "ButtonLeftSideRul");
  WaitFor("the car to pass", [] { return !road().miss1; });
  EXPECT_EQ(points(), 0);
}

// Whether the window is raised while the smoking car stands ahead, and the points that follow.
struct Window {
  bool raised;
  int points;
};

class SmokingCarTest : public CarTripMissionTest, public testing::WithParamInterface<Window> {};

INSTANTIATE_TEST_SUITE_P(, SmokingCarTest, testing::Values(Window{true, 3}, Window{false, 0}));

TEST_P(SmokingCarTest, AskForTheWindowRaised) {
  SendInOurLane(&c_Second::f_checkAwAy4);
  // Set by the starting call itself, before a frame has run; the smoke on the car is looked for
  // one frame later.
  ASSERT_TRUE(trip().smoked);
  EXPECT_TRUE(Said("first-smoking") || Said("narrator-4"));
  RunFrames(1);
  EXPECT_TRUE(road().ob_carToMission2->FindBelow("Smoke")->active());
  if (GetParam().raised) Tap("Buttongreenbutton");
  // Long enough for the result to settle while the family stays behind the car. The same figure is
  // expected again after it leaves, which shows that changing lane neither adds nor takes points
  // here.
  RunSeconds(12);
  EXPECT_EQ(points(), GetParam().points);
  Steer(road().pos_Blue_car == Lane::top ? "ButtonRightSideRul" : "ButtonLeftSideRul");
  WaitFor("the car to leave", [] { return !road().miss4; });
  EXPECT_EQ(points(), GetParam().points);
  EXPECT_FALSE(trip().smoked);
}

TEST_F(CarTripMissionTest, RainLastsUntilTheRoofIsRaisedAndThenGivesAPoint) {
  road().f_rainOn();
  EXPECT_TRUE(Said("narrator-3"));
  RunSeconds(10);
  // Among::All also finds inactive objects, which the last look at the rain needs once it has been
  // switched off.
  EXPECT_TRUE(RequireObject("Rain", Among::All)->active());
  // Ten seconds under an open sky bring at least two failed checks, yet the rain goes on and costs
  // no points.
  EXPECT_GE(trip().chekWayMiss3, 2);
  EXPECT_EQ(points(), 0);
  Tap("Buttonredbutton");
  WaitFor("the rain to end", [] { return !road().miss3; }, 10);
  // The flag falls first; two more frames let the Rain object follow it.
  RunFrames(2);
  EXPECT_FALSE(RequireObject("Rain", Among::All)->active());
  EXPECT_EQ(points(), 1);
}

TEST_F(CarTripMissionTest, CoinsAreTakenByDrivingIntoTheirRow) {
  // The fixture switched this object off, so it has to be searched for among inactive ones as
  // well.
  RequireObject("CoinTimer", Among::All)->set_active(true);
  WaitFor("a coin row", [] { return road().missCoins && !trip().coinsStart; }, 30);
  const Lane lane = road().pos_coints;
  // One press reaches the row from the centre lane when the row is in an outer one; the assert
  // below confirms that it did.
  Steer(lane == Lane::top ? "ButtonLeftSideRul" : "ButtonRightSideRul");
  ASSERT_EQ(road().pos_Blue_car, lane);
  WaitFor("the row to pass", [] { return road().pos_coints == Lane::notUse; }, 30);
  // Read after the row's lane is given up, so the count is final: six coins, with one sound for
  // each.
  EXPECT_EQ(trip().resultCoins, 6);
  EXPECT_EQ(TimesHeard("coin"), 6);
}

TEST_F(CarTripMissionTest, SteeringTheOtherWayDuringALaneMoveEndsThatMove) {
  Tap("ButtonLeftSideRul");
  RunFrames(10);
  ASSERT_TRUE(road().b_carMoov);
  Tap("ButtonRightSideRul");
  WaitFor("the car to reach a lane", [] { return !road().b_carMoov; }, 5);
  // The car set out from the centre towards the top. The second press is reckoned from the centre,
  // not from the top, so it ends one lane below, at down.
  EXPECT_EQ(road().pos_Blue_car, Lane::down);
  EXPECT_LT(Distance(road().ob_car->xy(), road().lane(Lane::down).pos->xy()), 0.011f);
}

TEST_F(CarTripMissionTest, OnlyMissionCarsHoldALane) {
  const Ref<SceneObject> trigger = RequireObject("top_B");
  // A coin, or the family's car, that passes a lane's trigger leaves the lane free.
  std::ignore = Require<c_bonusCoins>("CoinRow")->coins->Copy(trigger->position() - Vec3(0, 0.4f, 0));
  road().ob_car->set_position(trigger->position());
  // Contacts are found as frames run, so a few must pass before the lane's state means anything.
  RunFrames(3);
  EXPECT_FALSE(road().lane(Lane::top).used);
  RequireObject("Bus1")->set_position(trigger->position() - Vec3(0, 0.5f, 0));
  RunFrames(3);
  // Shows that the trigger does work, so the free lane above was not merely a trigger that reports
  // nothing.
  EXPECT_TRUE(road().lane(Lane::top).used);
}

TEST_F(CarTripMissionTest, ACoinCountsOnce) {
  const Ref<SceneObject> coin = Require<c_bonusCoins>("CoinRow")->coins->Copy(road().ob_car->position());
  RunFrames(3);
  // Far enough off to end the contact. Bringing the coin back makes a second one, and a count per
  // contact would then give 2 instead of 1.
  coin->set_position(Vec3(-8, 4, 0));
  RunFrames(3);
  coin->set_position(road().ob_car->position());
  RunFrames(3);
  EXPECT_EQ(trip().resultCoins, 1);
  RunSeconds(1);
  EXPECT_FALSE(coin);
}

TEST_F(CarTripMissionTest, ARowWhoseLastCoinWasTakenStillFreesItsLane) {
  c_bonusCoins& row = *Require<c_bonusCoins>("CoinRow");
  // f_coins is called by hand here, so the lane, the way and the flag are put in place before it.
  trip().coinsStart = true;
  road().pos_coints = Lane::top;
  const auto& points = road().lane(Lane::top).roadPoints;
  road().ml_wayForCarMIiss3.assign(points.begin(), points.end());
  row.f_coins();
  ASSERT_TRUE(row.abr);
  // With this object gone before the row has passed, the lane can be freed only if the row's end
  // does not depend on it.
  Destroy(row.abr);
  WaitFor("the row to pass", [] { return road().pos_coints == Lane::notUse; }, 30);
  EXPECT_EQ(row.cointsParent->position(), Vec3(-50, 0, 0));
}

TEST_F(CarTripMissionTest, PickingAnotherCarEndsWhateverTheOrderHolds) {
  const Ref<SceneObject> only = RequireObject("Bus1");
  // The one car in the order is already held as ob_carToMission, so there is no other to pick. The
  // search has to give up instead of going round for ever, on each of the ten calls.
  road().ml_missionOneCars = {only};
  road().ob_carToMission = only;
  for (int i = 0; i < 10; ++i) road().f_checkAwAy2();
  EXPECT_FALSE(road().miss2);
  EXPECT_FALSE(road().ob_carToMission2);
  EXPECT_EQ(road().pos_Mission_car2, Lane::notUse);

  road().ml_missionCars.clear();
  road().f_missinCarMix();
  // Cleared so that the refusal below comes from the emptied list and not from the car held in the
  // first half.
  road().ob_carToMission = nullptr;
  road().f_checkAwAy();
  EXPECT_FALSE(road().miss1);
}

TEST_F(CarTripMissionTest, AMissingBankOrLineIsLoggedAndTheDriveGoesOn) {
  const int warnings = Log::count(LogLevel::Warning);
  trip().p_sound = nullptr;
  road().f_rainOn();
  EXPECT_TRUE(road().miss3);
  Tap("Buttonredbutton");
  RunSeconds(10);
  EXPECT_FALSE(road().miss3);

  C_Lang& english = *Require<C_Lang>("English");
  english.ml_actionMissVelora.resize(2);
  trip().p_sound = &english;
  // The roof is still up from the tap above. A direct call starts the rain all the same; it is
  // f_game that puts it off.
  road().f_rainOn();
  EXPECT_TRUE(road().miss3);
  // At least two new warnings, one for the absent bank and one for the absent line: a count of 4
  // at the start has to reach 6.
  EXPECT_GT(Log::count(LogLevel::Warning), warnings + 1);
}

TEST_F(CarTripMissionTest, PointsShowTheirTensOnlyWhenThereAreSome) {
  const resulOfTheGame& display = *Require<resulOfTheGame>("Results");
  const auto digit = [&](int d) { return display.numbers.digits.at(d); };
  struct Shown {
    int points;
    Sprite units, tens;
  };
  // From 100 on, the tens keep what they had.
  for (const Shown& each : {Shown{7, digit(7), {}}, Shown{12, digit(2), digit(1)}, Shown{105, digit(5), digit(1)}}) {
    // The order of the cases matters: 7 leaves the tens blank, 12 sets them to 1, and 105 changes
    // the units to 5 while the 1 from the case before stays.
    trip().resultGame = each.points;
    RunFrames(1);
    EXPECT_EQ(display.result->sprite(), each.units) << each.points;
    EXPECT_EQ(display.result_1->sprite(), each.tens) << each.points;
  }
}

TEST_F(CarTripMissionTest, EveryBankSpeaksEveryLineOfTheTrip) {
  for (const char* language : {"English", "Russian", "French", "Portuguese", "Spanish"}) {
    const C_Lang& bank = *Require<C_Lang>(language);
    for (const int line : {0, 1, 2, 3, 4, 5, 9, 10, 11}) {
      const Ref<SoundClip> clip = C_Lang::Line(&const_cast<C_Lang&>(bank), line);
      ASSERT_TRUE(clip) << language << " " << line;
      EXPECT_GT(clip->length(), 0.5f) << language << " " << line;
      // The path must name the bank's own language, which catches a clip of another language
      // placed in this bank.
      EXPECT_NE(clip->file().find(language), std::string::npos) << language << " " << line;
    }
    ASSERT_TRUE(bank.firstOncomingCar && bank.firstSmokingCar) << language;
    EXPECT_GT(bank.firstOncomingCar->length(), 0.5f) << language;
    EXPECT_GT(bank.firstSmokingCar->length(), 0.5f) << language;
  }
}

TEST_F(CarTripMissionTest, TheChildrenTakePhotosOnTheWay) {
  const Ref<Animator> girl = Require<Animator>("Zuna"), boy = Require<Animator>("Marvik");
  // The girl's turn comes at about 5 s and the boy's at about 10 s; the 0.2 s lets the new state
  // begin.
  RunSeconds(5.2f);
  EXPECT_EQ(girl->state(), "photo");
  EXPECT_NE(boy->state(), "photo");
  RunSeconds(5);
  EXPECT_EQ(boy->state(), "photo");
}

TEST_F(CarTripMissionTest, SteeringPastAnOuterLaneDoesNothing) {
  const SceneObject& wheel = road().animRuder->object();
  const std::tuple<const char*, const char*, Lane> edges[] = {{"ButtonLeftSideRul", "ButtonRightSideRul", Lane::top},
                                                              {"ButtonRightSideRul", "ButtonLeftSideRul", Lane::down}};
  for (const auto& [outwards, back, outer] : edges) {
    Steer(outwards);
    ASSERT_EQ(road().pos_Blue_car, outer);
    // The wheel turns back before the next press.
    RunSeconds(1.2f);
    Tap(outwards);
    // Time enough for a wrongly started move or a turn of the wheel to show.
    RunSeconds(0.3f);
    EXPECT_FALSE(road().b_carMoov) << outwards;
    EXPECT_EQ(road().pos_Blue_car, outer) << outwards;
    EXPECT_NEAR(wheel.local_angles().z, 0, 0.5f) << outwards;
    // Back to the centre, so that the second case also reaches its outer lane with one press.
    Steer(back);
  }
}

TEST_F(CarTripMissionTest, TheMenuButtonEndsTheDriveAndTheDialLeavesAtItsNextTick) {
  while (!road().miss1) road().f_checkAwAy();
  RunSeconds(1);
  // Taken before the tap, to compare with what the slot holds afterwards.
  const Ref<SceneObject> car = road().ob_carToMission;
  Tap("MenuButton");
  EXPECT_TRUE(trip().GameFinish);
  EXPECT_FALSE(road().miss1);
  EXPECT_EQ(road().pos_Mission_car, Lane::notUse);
  // The menu leaves the mission car in its slot; the dial's end empties it.
  EXPECT_EQ(road().ob_carToMission, car);
  // Further taps do nothing, and the advert's note is written at most once in 90 s.
  Tap("MenuButton");
  c_global::instance()->f_showReklama();
  const auto adverts = [this] {
    return std::ranges::count_if(logged(), [](const std::string& line) { return line.ends_with("REKLAMA"); });
  };
  EXPECT_EQ(adverts(), 1);
  // The fixture stopped the dial; its next tick finds the drive over.
  Require<c_timer>("Dial")->f_radial();
  EXPECT_FALSE(road().ob_carToMission);
  WaitForScene("Scene1_End", 2);
  // One second past the 90 s limit, so the next note is written and the count goes from 1 to 2.
  RunSeconds(91);
  c_global::instance()->f_showReklama();
  EXPECT_EQ(adverts(), 2);
}

TEST_F(CarTripMissionTest, ARainThatCannotComeNowIsPutOffAndTheNextKindIsDrawn) {
  c_game& game = *Require<c_game>("Road");
  // Rain, an overtaking car, rain and rain again, then overtaking cars.
  game.ml_nomberOfmission.assign(40, 1);
  // 0 stands for rain and 1 for an overtaking car, so the list begins 0, 1, 0, 0 and goes on with
  // ones.
  game.ml_nomberOfmission[0] = game.ml_nomberOfmission[2] = game.ml_nomberOfmission[3] = 0;
  game.xc = 0;
  // A raised roof rules rain out, so the first entry is passed over and the car after it comes
  // within 5 s.
  Tap("Buttonredbutton");
  ASSERT_TRUE(panel().roofOpen);
  game.f_game();
  EXPECT_FALSE(road().miss3);
  WaitFor("the overtaking car drawn next", [] { return road().miss1; }, 5);
  Tap("Buttonredbutton");
  ASSERT_FALSE(panel().roofOpen);
  game.f_game();
  EXPECT_TRUE(road().miss3);
  Tap("Buttonredbutton");
  WaitFor("the rain to end", [] { return !road().miss3; }, 15);
  Tap("Buttonredbutton");
  ASSERT_FALSE(panel().roofOpen);
  // Within 90 s of its start no other rain comes, even with the roof down.
  game.xc = 3;
  game.f_game();
  EXPECT_FALSE(road().miss3);
  EXPECT_EQ(game.xc, 4);
}
