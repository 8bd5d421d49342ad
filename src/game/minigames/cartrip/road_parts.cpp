/*
 * Runs the road side of the driving minigame: it picks the next mission, tracks which lanes are
 * taken, and handles the cars' sounds, smoke and drawing order. The scheduler only asks c_Second
 * to start a mission; the lane, engine and smoke components then react to the mission cars and
 * flags that c_Second holds. A mission whose flags are busy is put off with a delayed call. The
 * shared c_MainScr state ends it: once GameFinish is set, f_game and f_game2 return without
 * scheduling again, and the mission cars are parked.
 */
#include "game/minigames/cartrip/road_parts.h"

#include "game/minigames/cartrip/dashboard.h"
#include "game/toolkit/depth_sorting.h"

namespace {

// The first missions, and how long a mission that cannot start now waits.
constexpr float kFirstMission = 3, kSecondMission = 10, kPutOff = 1.5f, kSecondRetry = 3, kRainCoolDown = 90;
// The order is this long before repeats are broken up, and this much of it is read.
constexpr int kOrderLength = 50, kOrderRead = 40, kKinds = 4;
enum Kind { kRain, kOvertaking, kOncoming, kSmoking };

// Where the mission cars go when the drive is over.
constexpr Vec3 kParked{-30, 0, 0};
// Sorting orders a unit of height on the road: more than a car's own orders span, less than a lane's height.
constexpr float kOrdersPerUnit = 100;
constexpr int kRoadOrders = 600;

}  // namespace

void c_street::Describe(Schema<c_street>& schema) {
  schema.Field("poin", &c_street::poin);
  schema.Field("scnd_scr", &c_street::scnd_scr).Required();
}

void c_street::OnTriggerEnter(SceneObject& other) {
  // While b_carChengeStreet is set, the car named like ob_carToMission2 flips nothing, so any
  // trigger it crosses then leaves the flags as they are.
  if (scnd_scr->b_carChengeStreet && scnd_scr->ob_carToMission2 && other.name() == scnd_scr->ob_carToMission2->name()) {
    return;
  }
  // Only the mission cars hold a lane: a coin, or the family's own car, that touched a trigger would otherwise leave
  // an empty lane marked as taken.
  const bool mission_car = std::ranges::any_of(
      scnd_scr->ml_missionCars, [&](const Ref<SceneObject>& car) { return car && other.IsWithin(*car); });
  if (!mission_car) return;
  const std::string& name = (poin ? *poin : object()).name();
  for (const c_Second::me_positionPlayer lane : {c_Second::top, c_Second::center, c_Second::down}) {
    const std::string_view prefix = lane == c_Second::top ? "top" : lane == c_Second::center ? "center" : "down";
    // The flag is toggled, not set: entering "top_center" marks the top lane as used and entering
    // "top_B" frees it, or the other way round. A single missed or doubled entry would leave the
    // flag inverted from then on.
    if (name == fmt::format("{}_center", prefix) || name == fmt::format("{}_B", prefix)) {
      scnd_scr->lane(lane).used = !scnd_scr->lane(lane).used;
    }
  }
}

void c_game::Describe(Schema<c_game>& schema) {
  schema.Field("second_scr", &c_game::second_scr).Required();
  schema.Field("pan_scr", &c_game::pan_scr).Required();
  schema.Action("f_game", &c_game::f_game);
  schema.Action("f_game2", &c_game::f_game2);
}

void c_game::OnFirstFrame() {
  CallLater("f_game", kFirstMission, {this, &c_game::f_game});
  CallLater("f_game2", kSecondMission, {this, &c_game::f_game2});
  f_getMisiions();
}

// Each pass appends one kind, so the order holds at least 50 and the places 0 to 39 that f_game
// reads exist.
void c_game::f_getMisiions() {
  ml_nomberOfmission.clear();
  const auto kind = [] { return Random::Int(0, kKinds); };
  for (int i = 0; i < kOrderLength; ++i) {
    ml_nomberOfmission.push_back(kind());
    // From place 4 on, a repeat gets a fresh kind put before it: 2, 2 becomes 2, 0, 2, and the
    // pushed-back 2 is checked on the next pass. If the fresh kind repeats too, one more goes in
    // unchecked, so repeats become rare, not impossible.
    if (i < 4 || ml_nomberOfmission[i] != ml_nomberOfmission[i - 1]) continue;
    ml_nomberOfmission.insert(ml_nomberOfmission.begin() + i, kind());
    if (ml_nomberOfmission[i] == ml_nomberOfmission[i - 1]) {
      ml_nomberOfmission.insert(ml_nomberOfmission.begin() + i, kind());
    }
  }
}

void c_game::f_game() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip || trip->GameFinish || ml_nomberOfmission.empty()) return;
  nomberOfGame = ml_nomberOfmission.at(xc);
  // The place moves on before the mission is tried, so a busy kind is skipped, not retried: the
  // call 1.5 seconds later reads the next place. After place 39 it starts again at 0.
  xc = xc + 1 >= kOrderRead ? 0 : xc + 1;
  c_Second& drive = *second_scr;
  const auto put_off = [this] { CallLater("f_game", kPutOff, {this, &c_game::f_game}); };
  switch (nomberOfGame) {
    case kRain:
      // Rain waits for miss3, miss4, an open roof and its own cool-down: rain stays true for 90
      // seconds after f_rainOn, until f_rain clears it.
      if (drive.miss3 || pan_scr->roofOpen || drive.miss4 || rain) return put_off();
      rain = true;
      drive.f_rainOn();
      CallLater("f_rain", kRainCoolDown, {this, &c_game::f_rain});
      return;
    case kOvertaking:
      return drive.miss1 ? put_off() : drive.f_checkAwAy();
    case kOncoming:
      return drive.miss2 ? put_off() : drive.f_checkAwAy2();
    case kSmoking:
      return drive.miss4 || drive.miss2 ? put_off() : drive.f_checkAwAy4();
    default:
      return;
  }
}

// Starts a car without reading or advancing the order: the overtaking one if miss1 is clear,
// otherwise the oncoming one if miss2 and miss4 are both clear. Failing that, it tries again in 3
// seconds.
void c_game::f_game2() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip || trip->GameFinish) return;
  c_Second& drive = *second_scr;
  if (!drive.miss1) {
    drive.f_checkAwAy();
  } else if (drive.miss2 || drive.miss4) {
    CallLater("f_game2", kSecondRetry, {this, &c_game::f_game2});
  } else {
    drive.f_checkAwAy2();
  }
}

void c_car::Describe(Schema<c_car>& schema) {
  schema.Field("ob_winOld", &c_car::ob_winOld);
  schema.Field("ob_winNew", &c_car::ob_winNew);
  schema.Field("ob_winDOWN", &c_car::ob_winDOWN);
  schema.Field("ob_roof", &c_car::ob_roof);
  schema.Field("ob_carOpenKapot", &c_car::ob_carOpenKapot);
  schema.Field("aud_fafa", &c_car::aud_fafa);
  schema.Field("aud_HoodUp", &c_car::aud_HoodUp);
  schema.Field("aud_HoodDown", &c_car::aud_HoodDown);
  schema.Field("panel_scr", &c_car::panel_scr);
  schema.Action("f_AudFafa", &c_car::f_AudFafa);
  schema.Action("f_AudHooDUp", &c_car::f_AudHooDUp);
  schema.Action("f_AudHoodDown", &c_car::f_AudHoodDown);
  schema.Action("f_widowOpen", &c_car::f_widowOpen);
  schema.Action("f_widowClose", &c_car::f_widowClose);
  schema.Action("f_widowAlreadyClose", &c_car::f_widowAlreadyClose);
  schema.Action("f_roofOpen", &c_car::f_roofOpen);
  schema.Action("f_roofClose", &c_car::f_roofClose);
  schema.Action("f_kapotOpen", &c_car::f_kapotOpen);
  schema.Action("f_kapotClose", &c_car::f_kapotClose);
  schema.Action("f_checkWindow", &c_car::f_checkWindow);
}

void c_car::f_AudFafa() {
  if (aud_fafa) aud_fafa->Play();
}

void c_car::f_AudHooDUp() {
  if (aud_HoodUp) aud_HoodUp->Play();
}

void c_car::f_AudHoodDown() {
  if (aud_HoodDown) aud_HoodDown->Play();
}

void c_car::f_widowOpen() {
  Log::Info("1");
  SetActive(ob_winOld, false);
  SetActive(ob_winNew, true);
  SetActive(ob_winDOWN, false);
}

void c_car::f_widowClose() {
  Log::Info("2");
  SetActive(ob_winOld, true);
  SetActive(ob_winNew, false);
}

void c_car::f_widowAlreadyClose() { SetActive(ob_winDOWN, true); }

void c_car::f_checkWindow() {
  if (!panel_scr || !panel_scr->windowOpen) return;
  Log::Info("check a window");
  f_widowOpen();
}

void c_carSignal::Describe(Schema<c_carSignal>& schema) {
  schema.Field("audBusFafa", &c_carSignal::audBusFafa);
  schema.Field("audRacFafa", &c_carSignal::audRacFafa);
  schema.Field("audTravFafa", &c_carSignal::audTravFafa);
  schema.Field("audPolicFafa", &c_carSignal::audPolicFafa);
  schema.Field("audMailFafa", &c_carSignal::audMailFafa);
  schema.Field("sound_car", &c_carSignal::sound_car);
  schema.Field("ob_car", &c_carSignal::ob_car);
  schema.Field("scnd_scr", &c_carSignal::scnd_scr);
  schema.Action("f_busFafa", &c_carSignal::f_busFafa);
}

// key remembers that the loop was started, so f_playAud runs once when the car joins a mission,
// and the stop runs once when it leaves or fin is set. f_playAud sets key even without a sound
// source, or it would be called again each frame.
void c_carSignal::OnFrame() {
  const bool on_mission = ob_car == scnd_scr->ob_carToMission || ob_car == scnd_scr->ob_carToMission2;
  if (!scnd_scr->fin && on_mission) {
    if (!key) f_playAud();
    return;
  }
  if (!key) return;
  key = false;
  if (sound_car) {
    sound_car->Stop();
    sound_car->set_loop(false);
  }
}

void c_carSignal::f_playAud() {
  key = true;
  if (!sound_car) return;
  sound_car->set_loop(true);
  sound_car->Play();
}

void c_carSignal::f_busFafa() {
  const std::string& kind = ob_car->tag();
  const Ref<SoundSource> horn = kind == "bus"        ? audBusFafa
                                : kind == "mail"     ? audMailFafa
                                : kind == "police"   ? audPolicFafa
                                : kind == "traveler" ? audTravFafa
                                : kind == "racing"   ? audRacFafa
                                                     : Ref<SoundSource>{};
  if (horn) horn->Play();
}

void c_smokeForCar::Describe(Schema<c_smokeForCar>& schema) {
  schema.Field("ob_car", &c_smokeForCar::ob_car).Required();
  schema.Field("ob_smoke", &c_smokeForCar::ob_smoke).Required();
  schema.Field("scnd_scr", &c_smokeForCar::scnd_scr);
}

void c_smokeForCar::OnCreated() {
  if (!scnd_scr) scnd_scr = Require<c_Second>("Road");
}

void c_carSignal::OnCreated() {
  if (!ob_car) ob_car = object().parent();
  if (!scnd_scr) scnd_scr = Require<c_Second>("Road");
}

void c_smokeForCar::OnFrame() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (trip && trip->GameFinish) {
    ob_car->set_position(kParked);
    if (const Ref<Animator> animator = ob_car->GetBelow<Animator>()) animator->Play("idle");
  }
  if (trip && trip->smoked && ob_car == scnd_scr->ob_carToMission2) {
    f_smokeOn();
  } else {
    f_smokeOff();
  }
}

void c_smokeForCar::f_smokeOn() {
  ob_smoke->set_active(true);
  if (const Ref<Animator> animator = ob_smoke->Get<Animator>()) animator->Play("smoke");
}

void c_smokeForCar::f_smokeOff() {
  // OnFrame calls this on every frame without smoke, so smoke that is already hidden returns at
  // once. The stop clip is played before hiding, while the object is still active.
  if (!ob_smoke->active()) return;
  if (const Ref<Animator> animator = ob_smoke->Get<Animator>()) animator->Play("stop");
  ob_smoke->set_active(false);
}

void RoadDepth::OnCreated() { worker_ = object().GetOrAdd<LayerWorker>(); }

void RoadDepth::OnLateFrame() {
  // A lower car gets a larger order: y 1 gives 500, y -1.5 gives 750. Rounding makes steps of a
  // hundredth of a unit, and a move too small to change the step leaves the order alone.
  const int step = kRoadOrders - static_cast<int>(std::lround(object().position().y * kOrdersPerUnit));
  if (step == step_) return;
  step_ = step;
  worker_->SetTemp__OrderInLayer(step);
}
