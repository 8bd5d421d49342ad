// The mission cars of the car trip: the overtaking, the oncoming and the smoking car, and the coin row's lane.
#include "game/minigames/cartrip/dashboard.h"
#include "game/minigames/cartrip/driving.h"
#include "game/minigames/cartrip/road_parts.h"

namespace {

// Units a second: driving through, stopping behind or ahead of the family's car, and swerving to another lane.
constexpr float kThroughSpeed = 3, kStopSpeed = 2, kSwerveSpeed = 5;
constexpr float kArrived = 0.01f;
// A mission car honks this close to the point where it passes the family's car.
constexpr float kHonkDistance = 1;
// All in seconds: before a lane is drawn again, between two looks at a waiting car, the same for
// the smoking car, and between two looks at a busy centre lane before a crossing.
constexpr float kRetryStart = 1, kCheckEvery = 3, kSmokeCheckEvery = 2, kCrossingWait = 2;
// The mixed order of the mission cars, and the part of it that is used.
constexpr int kMixedCars = 50, kLastUsedCar = 44;

// The narrator's lines.
constexpr int kOncomingLine = 5, kSmokingLine = 4;
// The lines are picked with .at and a random index, whose range is written out at each call, so
// changing the number of lines here means changing that range too; .at throws for an index outside
// the array.
constexpr std::array kOvertakingMissLines{10, 0, 1};
constexpr std::array kOncomingMissLines{9, 2};

// The miss counters' values: an overtaking car counts down from this to a lost mission, the stars take 3 as lost.
constexpr int kOvertakingStart = 3, kNoStarsLeft = 3, kSmokingLeft = 4;

// Mission cars face the way that they drive: from behind with us, from ahead towards us.
void Face(const Ref<SceneObject>& car, bool towards_us) { car->set_local_angles({0, towards_us ? 180.f : 0.f, 0}); }

// The name of the sequence that takes the second mission car across to a lane.
const char* CrossingName(c_Second::me_positionPlayer target) {
  using enum c_Second::me_positionPlayer;
  return target == top ? "f_misCar2toTOp" : target == center ? "f_misCar2toCenter" : "f_misCar2toDown";
}

}  // namespace

// Car and point are taken by value, so the coroutine keeps its own while it is suspended: a later
// change of ob_carToMission2 does not redirect a drive under way.
Steps c_Second::DriveTowards(Ref<SceneObject> car, Vec3 point, float speed) {
  while (Distance(car->position(), point) > kArrived) {
    car->set_position(MoveTowards(car->position(), point, speed * Time::delta()));
    co_await NextFrame();
  }
}

Vec3 c_Second::PointOf(const std::vector<Ref<SceneObject>>& way, int index) { return way.at(index)->position(); }

// Draws without asking whether the lane is free; callers compare the result with the other lanes
// in use and, on a clash, reset it and try again 1 s later. The points are copied, so later
// changes to `way` leave the lane's own list alone.
c_Second::me_positionPlayer c_Second::ChooseLane(std::vector<Ref<SceneObject>>& way) {
  static constexpr std::array kDrawn{center, top, down};
  const me_positionPlayer chosen = kDrawn.at(Random::Int(0, 3));
  const std::vector<Ref<SceneObject>>& points = lane(chosen).roadPoints;
  way.assign(points.begin(), points.begin() + 4);
  return chosen;
}

void c_Second::f_missinCarMix() {
  ml_missionOneCars.clear();
  std::erase_if(ml_missionCars, [](const Ref<SceneObject>& car) { return !car; });
  if (ml_missionCars.empty()) {
    Log::Warning("The car trip has no mission cars");
    return;
  }
  const auto any_car = [this] { return Random::Pick(ml_missionCars); };
  auto& order = ml_missionOneCars;
  for (int i = 0; i < kMixedCars; ++i) {
    order.insert(order.begin(), any_car());
    // Each new car goes in front, so order[1] and order[2] are the two drawn before it. The first
    // two cars are taken as drawn, since order[2] does not exist yet.
    if (i < 2) continue;
    // Twice at most, a car that is one of the two before it is drawn again.
    for (int redraw = 0; redraw < 2 && (order[0] == order[1] || order[0] == order[2]); ++redraw) {
      // The limit on redraws matters for a short list: with one car, or with two that both came
      // just before, no draw can differ, and an open loop would not end.
      order.erase(order.begin());
      order.insert(order.begin(), any_car());
    }
  }
}

Ref<SceneObject> c_Second::NextMissionCar(const Ref<SceneObject>& other) {
  // Every pick moves on, kept or not; a list that holds only `other` gives up after one round.
  for (size_t tries = 0; tries < ml_missionOneCars.size(); ++tries) {
    // nomberCar runs from 0 to 44 and then back to 0, so the last five of the 50 entries are not
    // handed out. An empty order skips the loop, which keeps this index from becoming -1.
    const int index = std::min(nomberCar, static_cast<int>(ml_missionOneCars.size()) - 1);
    nomberCar = nomberCar >= kLastUsedCar ? 0 : nomberCar + 1;
    const Ref<SceneObject> car = ml_missionOneCars[index];
    if (car && car != other) return car;
  }
  Log::Warning("The car trip has no mission car free for a mission");
  return {};
}

void c_Second::StarLost() {
  if (aud_starDell) aud_starDell->Play();
}

// The overtaking car.

void c_Second::f_checkAwAy() {
  // With the second car and the coin row each holding a lane, nothing is drawn and no retry is
  // queued.
  if (pos_Mission_car != notUse || miss1 || (pos_Mission_car2 != notUse && pos_coints != notUse)) return;
  pos_Mission_car = ChooseLane(ml_wayForCarMIiss);
  // The overtaking car may not start in the family's own lane either. pos_Mission_car must go back
  // to notUse, or the retry would leave at the first test above.
  if (pos_Mission_car == pos_Mission_car2 || pos_Mission_car == pos_coints || pos_Mission_car == pos_Blue_car) {
    pos_Mission_car = notUse;
    CallLater("f_checkAwAy", kRetryStart, {this, &c_Second::f_checkAwAy});
    return;
  }
  f_carMission();
}

void c_Second::f_carMission() {
  state().missComplet1 = false;
  Stop("f_carMisGoToOut");
  ob_carToMission = NextMissionCar(ob_carToMission2);
  // The lane is released before miss1 goes up, so a later call can claim one again.
  if (!ob_carToMission) {
    pos_Mission_car = notUse;
    return;
  }
  Face(ob_carToMission, false);
  ob_carToMission->set_position(PointOf(ml_wayForCarMIiss, 0));
  state().chekWayMiss1 = kOvertakingStart;
  miss1 = true;
  Start("f_carMisGoToOut", f_carMisGoToOut());
}

Steps c_Second::f_carMisGoToOut() {
  Stop("f_checkFreeWay");
  CarMis1_use = true;
  const Ref<SceneObject> car = ob_carToMission;
  for (;;) {
    if (Distance(car->position(), PointOf(ml_wayForCarMIiss, 2)) <= kArrived) {
      pos_Mission_car = notUse;
      car->set_position(pos_idle->position());
      state().chekWayMiss1 = -1;
      CarMis1_use = miss1 = false;
      if (!state().GameFinish) NextMission();
      ob_carToMission = nullptr;
      co_return;
    }
    const float x = car->position().x;
    // True when the family's car is in this lane and the mission car is past point 1 but not yet
    // level with the family. With point 1 at x = -6 and the family at x = 0, for example, a car at
    // -4 drops back to point 1, while one at 1 drives on.
    const bool cut_in =
        pos_Blue_car == pos_Mission_car && x > PointOf(ml_wayForCarMIiss, 1).x && x < pos_center()->position().x;
    if (cut_in) {
      Start("f_carMisGoToCenter", f_carMisGoToCenter());
      Stop("f_carMisGoToOut");
    }
    if (Distance(car->position(), PointOf(ml_wayForCarMIiss, 3)) < kHonkDistance) PlayOn(car, "signal");
    car->set_position(MoveTowards(car->position(), PointOf(ml_wayForCarMIiss, 2), kThroughSpeed * Time::delta()));
    // This pass still makes its move, and then the sequence ends, so that f_carMisGoToCenter alone
    // drives the car.
    if (cut_in) co_return;
    co_await NextFrame();
  }
}

Steps c_Second::f_carMisGoToCenter() {
  const Ref<SceneObject> car = ob_carToMission;
  co_await DriveTowards(car, PointOf(ml_wayForCarMIiss, 1), kStopSpeed);
  PlayOn(car, "signal");
  Start("f_checkFreeWay", f_checkFreeWay());
}

// Looks once after 3 s. A look that finds the lane still blocked starts the next one under the
// same name, so stopping that name ends the whole chain.
Steps c_Second::f_checkFreeWay() {
  co_await Seconds(kCheckEvery);
  if (pos_Mission_car != pos_Blue_car) {
    Start("f_carMisGoToOut", f_carMisGoToOut());
    state().missComplet1 = true;
    co_return;
  }
  const int misses = ++state().chekWayMiss1;
  if (misses == 1 || misses == 2) StarLost();
  PlayOn(ob_carToMission, "signal");
  Say(aud_mis1, kOvertakingMissLines.at(Random::Int(0, 3)));
  Start("f_checkFreeWay", f_checkFreeWay());
}

// The oncoming car.

bool c_Second::ClaimSecondCarLane(const char* retry_name, void (c_Second::*retry)()) {
  // The oncoming and the smoking car share pos_Mission_car2, ob_carToMission2 and one way, so
  // either of them keeps the other out. These cases return without a retry.
  if (miss2 || miss4 || pos_Mission_car2 != notUse || (pos_Mission_car != notUse && pos_coints != notUse)) return false;
  pos_Mission_car2 = ChooseLane(ml_wayForCarMIiss2);
  // pos_Blue_car is not compared here, so the second car may come along the family's own lane,
  // where the horn, the window or steering away comes into play.
  if (pos_Mission_car2 == pos_Mission_car || pos_Mission_car2 == pos_coints) {
    pos_Mission_car2 = notUse;
    CallLater(retry_name, kRetryStart, {this, retry});
    return false;
  }
  return true;
}

void c_Second::f_checkAwAy2() {
  if (!ClaimSecondCarLane("f_checkAwAy2", &c_Second::f_checkAwAy2)) return;
  f_carMission2();
  C_Lang::Give(aud_mis2, bank(), kOncomingLine);
}

void c_Second::f_carMission2() {
  if (miss4 || pos_Mission_car2 == notUse) return;
  c_MainScr& trip = state();
  trip.chekWayMiss2 = -1;
  trip.smoked = trip.missComplet2 = false;
  Stop("f_carMis2GoToOut");
  ob_carToMission2 = NextMissionCar(ob_carToMission);
  if (!ob_carToMission2) {
    pos_Mission_car2 = notUse;
    return;
  }
  Face(ob_carToMission2, true);
  ob_carToMission2->set_position(PointOf(ml_wayForCarMIiss2, 2));
  miss2 = true;
  if (pos_Blue_car == pos_Mission_car2) {
    Start("f_carMis2GoToB", f_carMis2GoToB());
    // Raises the counter from -1 to 0. The checks in f_checkFreeWay2 then take it to 1, 2 and 3,
    // and the first two of them sound a lost star.
    ++trip.chekWayMiss2;
    if (aud_mis2) aud_mis2->Play();
  } else {
    // From 3 the next count is 4, above the 0 to 2 that sound a lost star, so a family that steers
    // into this lane later hears none.
    trip.chekWayMiss2 = kNoStarsLeft;
    Start("f_carMis2GoToOut", f_carMis2GoToOut());
  }
}

Steps c_Second::f_carMis2GoToOut() {
  Stop("f_checkFreeWay2");
  CarMis2_use = true;
  const Ref<SceneObject> car = ob_carToMission2;
  for (;;) {
    if (Distance(car->position(), PointOf(ml_wayForCarMIiss2, 0)) <= kArrived) {
      car->set_position(pos_idle->position());
      CarMis2_use = miss2 = false;
      pos_Mission_car2 = notUse;
      if (!state().GameFinish) NextMission();
      ob_carToMission2 = nullptr;
      co_return;
    }
    // f_goAWAYmiss3Car picks a lane by `used`, not by pos_Mission_car, so a crossing may end in a
    // lane that the overtaking car has claimed but not yet entered. The car then looks for another
    // lane.
    if (pos_Mission_car == pos_Mission_car2) {
      Start("f_goAWAYmiss3Car", f_goAWAYmiss3Car());
      Stop("f_carMis2GoToOut");
    }
    const float x = car->position().x;
    const bool cut_in =
        pos_Blue_car == pos_Mission_car2 && x < PointOf(ml_wayForCarMIiss2, 3).x && x > pos_center()->position().x;
    if (cut_in) {
      Start("f_carMis2GoToB", f_carMis2GoToB());
      Stop("f_carMis2GoToOut");
    }
    if (Distance(car->position(), PointOf(ml_wayForCarMIiss2, 1)) < kHonkDistance) PlayOn(car, "signal");
    car->set_position(MoveTowards(car->position(), PointOf(ml_wayForCarMIiss2, 0), kThroughSpeed * Time::delta()));
    if (cut_in) co_return;
    co_await NextFrame();
  }
}

Steps c_Second::f_carMis2GoToB() {
  co_await DriveTowards(ob_carToMission2, PointOf(ml_wayForCarMIiss2, 3), kStopSpeed);
  Start("f_checkFreeWay2", f_checkFreeWay2());
}

Steps c_Second::f_checkFreeWay2() {
  co_await Seconds(kCheckEvery);
  c_MainScr& trip = state();
  if (pos_Mission_car2 != pos_Blue_car) {
    if (trip.chekWayMiss2 != kNoStarsLeft) trip.missComplet2 = true;
    Start("f_carMis2GoToOut", f_carMis2GoToOut());
  } else if (panel_scr->b_bt_purple) {
    // The horn's flag stays up for 5 s and the checks come 3 s apart, so a single press cannot
    // fall between two of them. A flag shorter than kCheckEvery could go unseen.
    Start("f_goAWAYmiss3Car", f_goAWAYmiss3Car());
  } else {
    const int misses = ++trip.chekWayMiss2;
    if (misses >= 0 && misses <= 2) StarLost();
    Say(aud_mis1, kOncomingMissLines.at(Random::Int(0, 2)));
    Start("f_checkFreeWay2", f_checkFreeWay2());
  }
}

Steps c_Second::f_goAWAYmiss3Car() {
  Stop("f_checkFreeWay2");
  for (const me_positionPlayer target : {top, center, down}) {
    // The first match in the order top, center, down wins. With the family and the oncoming car
    // both in top and the centre free, the car goes to center, and down is not looked at.
    if (lane(target).used || pos_Blue_car == target) continue;
    b_carChengeStreet = true;
    // The car leaves this lane sideways, so its hold is lifted here. Were `used` still up after a
    // start from the centre, CrossToLane would wait for the centre to be cleared of this very car.
    if (pos_Mission_car2 != notUse) lane(pos_Mission_car2).used = false;
    // Claimed before the car moves, so lane draws during the crossing already avoid the new lane.
    pos_Mission_car2 = target;
    Start(CrossingName(target), CrossToLane(target));
    Stop("f_goAWAYmiss3Car");
    co_return;
  }
}

Steps c_Second::CrossToLane(me_positionPlayer target) {
  const std::string name = CrossingName(target);
  // Crossing to an outer lane waits until the centre is free.
  while (target != center && center_.used) co_await Seconds(kCrossingWait);
  const Ref<SceneObject> car = ob_carToMission2;
  const Vec3 stop = PointOf(lane(target).roadPoints, 3);
  while (Distance(car->position(), stop) > kArrived) {
    // Set again on each frame, so the lane stays held for the whole crossing even if the flag is
    // lowered meanwhile; DriveTo turns the family's car back because of it.
    lane(target).used = true;
    car->set_position(MoveTowards(car->position(), stop, kSwerveSpeed * Time::delta()));
    co_await NextFrame();
  }
  const std::vector<Ref<SceneObject>>& points = lane(target).roadPoints;
  // The new points go in front, so indexes 0 to 3 now mean the new lane. The old ones stay behind
  // them, unread, until ChooseLane assigns the way afresh.
  ml_wayForCarMIiss2.insert(ml_wayForCarMIiss2.begin(), points.begin(), points.begin() + 4);
  b_carChengeStreet = false;
  state().missComplet2 = true;
  Start("f_carMis2GoToOut", f_carMis2GoToOut());
  Stop("f_goAWAYmiss3Car");
  Stop(name);
}

// The smoking car.

void c_Second::f_checkAwAy4() {
  if (!ClaimSecondCarLane("f_checkAwAy4", &c_Second::f_checkAwAy4)) return;
  f_carMissionWSmoke();
  C_Lang::Give(aud_mis4, bank(), kSmokingLine);
}

void c_Second::f_carMissionWSmoke() {
  if (miss2) return;
  c_MainScr& trip = state();
  trip.chekWayMiss4 = -1;
  miss4 = true;
  trip.missComplet4 = false;
  Stop("f_carMis2WSmoKeGoOuT");
  trip.smoked = true;
  ob_carToMission2 = NextMissionCar(ob_carToMission);
  if (!ob_carToMission2) {
    // Takes back the flags raised above, as no sequence will run to lower them.
    miss4 = trip.smoked = false;
    pos_Mission_car2 = notUse;
    return;
  }
  // A slow car ahead, whose smoke blows back at us.
  Face(ob_carToMission2, false);
  // It enters ahead at point 2, comes back to point 3 and later leaves at point 0 while facing
  // forward, so the family seems to catch up with it and pass.
  ob_carToMission2->set_position(PointOf(ml_wayForCarMIiss2, 2));
  Start("f_carMisWhithSmokeGTB", f_carMisWhithSmokeGTB());
  if (aud_mis4) aud_mis4->Play();
}

Steps c_Second::f_carMisWhithSmokeGTB() {
  if (c_MainScr::endGame()) co_return;
  co_await DriveTowards(ob_carToMission2, PointOf(ml_wayForCarMIiss2, 3), kStopSpeed);
  Start("f_checkFreeWayWsmoke", f_checkFreeWayWsmoke());
}

Steps c_Second::f_checkFreeWayWsmoke() {
  co_await Seconds(kSmokeCheckEvery);
  c_MainScr& trip = state();
  if (pos_Mission_car2 != pos_Blue_car) {
    Start("f_carMis2WSmoKeGoOuT", f_carMis2WSmoKeGoOuT());
    trip.chekWayMiss4 = kSmokingLeft;
    if (panel_scr->windowOpen) trip.missComplet4 = true;
    co_return;
  }
  // The test comes before the count here. With the window down, successive checks find -1, 0, 1, 2
  // and 3, so the first is free and the next three sound a lost star. Raising the window does not
  // end the checks; they go on until the two cars are in different lanes.
  if (!panel_scr->windowOpen) {
    if (trip.chekWayMiss4 >= 0 && trip.chekWayMiss4 <= 2) StarLost();
    ++trip.chekWayMiss4;
  } else if (trip.chekWayMiss4 <= 2) {
    trip.missComplet4 = true;
  }
  Start("f_checkFreeWayWsmoke", f_checkFreeWayWsmoke());
}

// Unlike f_carMis2GoToOut it does not test the lanes: once on its way out, the smoking car drives
// through even if the family steers into its lane again.
Steps c_Second::f_carMis2WSmoKeGoOuT() {
  CarMis2_use = true;
  Stop("f_checkFreeWayWsmoke");
  const Ref<SceneObject> car = ob_carToMission2;
  while (Distance(car->position(), PointOf(ml_wayForCarMIiss2, 0)) > kArrived) {
    if (Distance(car->position(), pos_center()->position()) < kHonkDistance) PlayOn(car, "signal");
    car->set_position(MoveTowards(car->position(), PointOf(ml_wayForCarMIiss2, 0), kThroughSpeed * Time::delta()));
    co_await NextFrame();
  }
  car->set_position(pos_idle->position());
  miss4 = false;
  pos_Mission_car2 = notUse;
  state().smoked = false;
  if (!state().GameFinish) NextMission();
  CarMis2_use = false;
  ob_carToMission2 = nullptr;
}

// The coin row's lane.

void c_Second::f_checkAwAy3() {
  c_MainScr& trip = state();
  // This flag belongs to the shared state and is cleared on each call; the missCoins tested next
  // is this component's own and tells that a row is rolling.
  trip.missCoins = false;
  // A row that rolls keeps its lane, also once the family's car has steered into it for the coins: were the lane
  // tested again, the row would jump to another lane under the child's nose.
  if (missCoins) return;
  // While coinsStart is up and no lane is held, nothing is drawn; the test below then queues
  // another try each second until coinsStart falls.
  if (!trip.coinsStart && pos_coints == notUse) pos_coints = ChooseLane(ml_wayForCarMIiss3);
  if (pos_coints == notUse || pos_coints == pos_Mission_car2 || pos_coints == pos_Mission_car ||
      pos_coints == pos_Blue_car) {
    pos_coints = notUse;
    CallLater("f_checkAwAy3", kRetryStart, {this, &c_Second::f_checkAwAy3});
    return;
  }
  if (trip.GameFinish) return;
  trip.coinsStart = true;
  missCoins = true;
}
