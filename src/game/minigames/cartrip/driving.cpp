/*
 * Moves the family's car between the lanes, reads taps, runs the rain and clears the road when the
 * drive ends. Moves are coroutines started and stopped by name, so the strings in the steering
 * methods, DriveTo and f_goBack must match. pos_Blue_car changes when the car arrives, not when
 * the wheel is pressed, and the mission sequences compare their own lanes with it. Miss counters
 * and GameFinish sit in the c_MainScr object reached through state(); once GameFinish is up,
 * OnFrame ignores taps and ends the rain.
 */
#include "game/minigames/cartrip/driving.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/minigames/cartrip/dashboard.h"
#include "game/minigames/cartrip/road_parts.h"
#include "game/minigames/cartrip/scoring.h"

namespace {

// Units a second: a lane move, and the move back when the lane is taken.
constexpr float kLaneSpeed = 2, kBackSpeed = 3;
// A lane move turns back this close to a taken lane's marker.
constexpr float kTurnBackDistance = 2;
constexpr float kArrived = 0.01f;
// Line 3: the rain begins.
constexpr int kRainLine = 3;
// All in seconds. Take rain from 0 s and a roof raised at 7 s: the checks at 3 s and 6 s count a
// miss each, the check at 9 s sees the roof, and the rain stops at 14 s.
constexpr float kRainFirstCheck = 3, kRainCheckEvery = 3, kRainEndsAfter = 5, kNextMissionDelay = 1.5f;

}  // namespace

void c_Second::Lane::Describe(Schema<Lane>& schema) {
  schema.Field("pos", &Lane::pos).Required();
  schema.Field("roadPoints", &Lane::roadPoints).Required();
}

void c_Second::Describe(Schema<c_Second>& schema) {
  schema.Field("top", &c_Second::top_).Required();
  schema.Field("center", &c_Second::center_).Required();
  schema.Field("down", &c_Second::down_).Required();
  schema.Field("pos_Mission_car", &c_Second::pos_Mission_car);
  schema.Field("pos_Mission_car2", &c_Second::pos_Mission_car2);
  schema.Field("pos_coints", &c_Second::pos_coints);
  schema.Field("ob_car", &c_Second::ob_car).Required();
  schema.Field("animRuder", &c_Second::animRuder).Required();
  schema.Field("ob_rain", &c_Second::ob_rain).Required();
  schema.Field("ml_missionCars", &c_Second::ml_missionCars);
  schema.Field("panel_scr", &c_Second::panel_scr).Required();
  schema.Field("game_scr", &c_Second::game_scr).Required();
  schema.Field("pos_idle", &c_Second::pos_idle).Required();
  schema.Field("aud_rain", &c_Second::aud_rain);
  schema.Field("aud_starDell", &c_Second::aud_starDell);
  schema.Field("aud_mis1", &c_Second::aud_mis1);
  schema.Field("aud_mis2", &c_Second::aud_mis2);
  schema.Field("aud_mis4", &c_Second::aud_mis4);
  schema.Field("aud_rain1", &c_Second::aud_rain1);
  schema.Field("res_panel_moov", &c_Second::res_panel_moov);
  schema.Action("f_endOfGame", &c_Second::f_endOfGame);
  schema.Action("SteerLeft", &c_Second::SteerLeft);
  schema.Action("SteerRight", &c_Second::SteerRight);
}

// Gives a reference, so callers change the lane's own `used`. Test for notUse before calling:
// pos_Mission_car, pos_Mission_car2 and pos_coints hold it while they have no lane.
c_Second::Lane& c_Second::lane(me_positionPlayer which) {
  switch (which) {
    case top:
      return top_;
    case down:
      return down_;
    case center:
      return center_;
    case notUse:
      break;
  }
  throw std::logic_error("no lane has the place notUse");
}

float c_Second::LaneDepth(me_positionPlayer which) {
  constexpr float kOuterDepth = 2;
  return which == top ? kOuterDepth : which == down ? -kOuterDepth : 0;
}

c_MainScr& c_Second::state() const {
  const Ref<c_MainScr> found = c_MainScr::instance();
  if (!found) throw std::runtime_error("the car trip has no state object");
  return *found;
}

bool c_Second::drive_finished() const {
  const Ref<c_MainScr> found = c_MainScr::instance();
  return !found || found->GameFinish;
}

Ref<C_Lang> c_Second::bank() const {
  const Ref<c_MainScr> found = c_MainScr::instance();
  return found ? found->p_sound : nullptr;
}

void c_Second::Say(const Ref<SoundSource>& source, int line) { C_Lang::Say(source, bank(), line); }

void c_Second::OnCreated() {
  for (const me_positionPlayer each : {top, center, down}) {
    // ChooseLane copies four points by iterator, without a range check, and the mission cars read
    // indexes 0 to 3, so a shorter list has to be refused before the drive.
    if (lane(each).roadPoints.size() < 4) throw std::runtime_error("each lane needs four road points");
  }
}

void c_Second::OnFirstFrame() {
  if (const Ref<c_global> global = c_global::instance()) global->endGame = true;
  // The state outlives a drive, so a second drive in the same run must not inherit the first one's counts.
  state().f_newTrip();
  if (const Ref<C_Lang> narrator = bank()) {
    if (aud_mis2 && narrator->firstOncomingCar) aud_mis2->set_clip(narrator->firstOncomingCar);
    if (aud_mis4 && narrator->firstSmokingCar) aud_mis4->set_clip(narrator->firstSmokingCar);
  }
  pos_Blue_car = center;
  // Has to run before the first mission: NextMissionCar draws from this order and finds no car
  // while it is empty.
  f_missinCarMix();
  Require<UiButton>("ButtonLeftSideRul")->OnClick += {this, &c_Second::SteerLeft};
  Require<UiButton>("ButtonRightSideRul")->OnClick += {this, &c_Second::SteerRight};
}

// Steering the other way ends the move that is under way, which would otherwise pull against the new one and hold
// the car still between two lanes.
void c_Second::SteerLeft() {
  // pos_Blue_car names the lane last reached. On the way from down to center it is still down, so
  // SteerLeft starts the same move again and SteerRight does nothing until the car arrives.
  if (pos_Blue_car == center) {
    Stop("f_goToDown");
    animRuder->Play("ruderLeft");
    Start("f_goToTop", f_goToTop());
  }
  if (pos_Blue_car == down) {
    animRuder->Play("ruderLeft");
    Start("f_goToCenter", f_goToCenter());
  }
}

void c_Second::SteerRight() {
  if (pos_Blue_car == center) {
    Stop("f_goToTop");
    animRuder->Play("ruderRight");
    Start("f_goToDown", f_goToDown());
  }
  if (pos_Blue_car == top) {
    animRuder->Play("ruderRight");
    Start("f_goToCenter", f_goToCenter());
  }
}

Steps c_Second::DriveTo(me_positionPlayer target) {
  b_carMoov = true;
  const Ref<SceneObject> car = ob_car;
  const Ref<SceneObject> marker = lane(target).pos;
  while (Distance(car->xy(), marker->xy()) > kArrived) {
    // A used lane may still be entered when it is the coin row's. Otherwise f_goBack starts and
    // stops this sequence by its name; pos_Blue_car has not changed yet, which is how f_goBack
    // knows the lane to return to.
    if (Distance(car->xy(), marker->xy()) < kTurnBackDistance && lane(target).used && pos_coints != target) {
      Start("f_goBack", f_goBack());
    }
    car->set_xy(MoveTowards(car->xy(), marker->xy(), kLaneSpeed * Time::delta()));
    co_await NextFrame();
  }
  car->set_position(Vec3(car->xy(), LaneDepth(target)));
  pos_Blue_car = target;
  b_carMoov = false;
}

Steps c_Second::f_goBack() {
  const me_positionPlayer left = pos_Blue_car;
  const Ref<SceneObject> car = ob_car;
  const Ref<SceneObject> marker = lane(left).pos;
  // The cars of the lane that the family tried to enter take fright.
  const auto frighten = [&](auto is_target) {
    if (is_target(pos_Mission_car)) PlayOn(ob_carToMission, "fright");
    if (is_target(pos_Mission_car2)) PlayOn(ob_carToMission2, "fright");
  };
  // From the centre the move may have aimed at either outer lane, so cars in both take fright;
  // from an outer lane the aim can just have been the centre.
  if (left == center) {
    frighten([](me_positionPlayer lane) { return lane == top || lane == down; });
  } else {
    car->set_position(Vec3(car->xy(), LaneDepth(left)));
    frighten([](me_positionPlayer lane) { return lane == center; });
  }
  while (Distance(car->xy(), marker->xy()) > kArrived) {
    // Stopped on every frame, not once, because a press of the wheel during the return starts a
    // new move that would pull against it.
    if (left == center) {
      Stop("f_goToTop");
      Stop("f_goToDown");
    } else {
      Stop("f_goToCenter");
    }
    car->set_xy(MoveTowards(car->xy(), marker->xy(), kBackSpeed * Time::delta()));
    co_await NextFrame();
  }
  if (left == center) car->set_position(Vec3(marker->xy(), 0));
  b_carMoov = false;
}

void c_Second::PlayOn(const Ref<SceneObject>& car, const std::string& state) {
  if (!car) return;
  if (const Ref<Animator> animator = car->GetBelow<Animator>()) animator->Play(state);
}

void c_Second::OnFrame() {
  c_MainScr& trip = state();
  fin = trip.GameFinish;
  if (trip.GameFinish) {
    // The end lowers miss3 at once; the rain itself goes here.
    if (miss3 || ob_rain->active()) f_rainOff();
    trip.coinsStart = false;
  }
  if (!Input::PointerWentDown() || b_carMoov || trip.GameFinish) return;
  const Hit hit = Physics::AtPointer();
  if (!hit) return;
  if (const Ref<SceneObject> log = FindObject("TextTest2", Among::All)) {
    if (const Ref<UiText> text = log->Get<UiText>()) text->set_text(text->text() + "\n    " + hit.object()->tag());
  }
  if (hit.object()->tag() == "buttonMenu") EndByMenu();
}

void c_Second::ClearRoad() {
  pos_Mission_car = pos_Mission_car2 = pos_coints = notUse;
  top_.used = center_.used = down_.used = false;
  miss1 = miss2 = miss3 = miss4 = missCoins = false;
  CarMis1_use = CarMis2_use = false;
  state().gameStart = false;
  // This may cut a lane move short, so the lines below put the car back in the centre and lower
  // b_carMoov, which the stopped DriveTo can no longer do.
  StopAllSteps();
  state().GameFinish = true;
  ob_car->set_position(pos_center()->position());
  pos_Blue_car = center;
  b_carMoov = false;
}

void c_Second::EndByMenu() {
  // Called before ClearRoad resets the lanes and flags, so the panel still meets the state of the
  // drive.
  if (res_panel_moov) res_panel_moov->f_finGame();
  ClearRoad();
  if (const Ref<c_global> global = c_global::instance()) global->f_showReklama();
}

void c_Second::f_endOfGame() {
  ob_carToMission = ob_carToMission2 = nullptr;
  ClearRoad();
}

void c_Second::f_rainOn() {
  Say(aud_rain1, kRainLine);
  state().missComplet3 = false;
  miss3 = true;
  ob_rain->set_active(true);
  PlayOn(ob_rain, "rain");
  if (aud_rain) aud_rain->Play();
  CallLater("f_checkArain", kRainFirstCheck, {this, &c_Second::f_checkArain});
}

void c_Second::f_checkArain() {
  // Once the roof is seen raised no further check is queued, so lowering it again during the last
  // 5 s does not prolong the rain.
  if (panel_scr->roofOpen) {
    CallLater("f_rainOff", kRainEndsAfter, {this, &c_Second::f_rainOff});
    return;
  }
  ++state().chekWayMiss3;
  CallLater("f_checkArain", kRainCheckEvery, {this, &c_Second::f_checkArain});
}

// Reached from the timer once the roof is raised, or from OnFrame after the end of the drive, when
// no new mission is asked for. It clears both conditions that OnFrame tests, so OnFrame does not
// repeat the call on the next frame.
void c_Second::f_rainOff() {
  c_MainScr& trip = state();
  trip.missComplet3 = true;
  trip.chekWayMiss3 = 0;
  PlayOn(ob_rain, "stop");
  if (aud_rain) aud_rain->Stop();
  ob_rain->set_active(false);
  if (!trip.GameFinish) NextMission();
  miss3 = false;
}

// The wait is queued on game_scr under the name f_game, so cancelling calls on this component
// would not remove it.
void c_Second::NextMission() { game_scr->CallLater("f_game", kNextMissionDelay, {game_scr.get(), &c_game::f_game}); }
