#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/cartrip/trip_state.h"

class c_paenl;
class c_game;
class resultFinal;

// The driving controller of the car trip: the road's three lanes, the family's car and its steering, the taps, the
// rain, the end of the drive, and the mission cars (mission_cars.cpp).
class c_Second final : public Component {
 public:
  static void Describe(Schema<c_Second>& schema);

  // A lane of the road; notUse is no lane at all.
  enum class me_positionPlayer { top, down, center, notUse };
  using enum me_positionPlayer;

  // One lane of the road: where the family's car stands in it, the road points along it, and whether a car holds it.
  struct Lane {
    static void Describe(Schema<Lane>& schema);

    // Where the family's car stands in this lane (the old pos_top, pos_center and pos_down).
    Ref<SceneObject> pos;
    // Along x, 0 < 1 < the family's car < 3 < 2: the overtaking car enters at 0, waits at 1 and leaves at 2; the
    // oncoming and smoking cars enter at 2, wait at 3 and leave at 0.
    std::vector<Ref<SceneObject>> roadPoints;
    // A car is between the lane's two triggers (the old b_street1Use, b_street2Use and b_street3Use).
    bool used = false;
  };

  // Throws for notUse.
  Lane& lane(me_positionPlayer which);
  // The family's car's depth in each lane, so that the lower lanes come in front.
  static float LaneDepth(me_positionPlayer which);
  // Where the family's car stands in the centre lane (the old pos_center).
  const Ref<SceneObject>& pos_center() { return lane(center).pos; }

  // The lanes of the family's car (never notUse), the overtaking car, the oncoming or smoking car, and the coin row.
  me_positionPlayer pos_Blue_car = center, pos_Mission_car = notUse, pos_Mission_car2 = notUse, pos_coints = notUse;

  Ref<SceneObject> ob_car;
  // The overtaking car, and the oncoming or smoking car, on the road now.
  Ref<SceneObject> ob_carToMission, ob_carToMission2;
  // The road points that the overtaking car, the oncoming or smoking car and the coin row follow now.
  std::vector<Ref<SceneObject>> ml_wayForCarMIiss, ml_wayForCarMIiss2, ml_wayForCarMIiss3;
  // The steering wheel's animator.
  Ref<Animator> animRuder;
  Ref<SceneObject> ob_rain;
  std::vector<Ref<SceneObject>> ml_missionCars;
  // The mission cars in a mixed order, drawn at the start.
  std::vector<Ref<SceneObject>> ml_missionOneCars;
  Ref<c_paenl> panel_scr;
  Ref<c_game> game_scr;
  // An overtaking car, or an oncoming or smoking car, is driving out.
  bool CarMis1_use = false, CarMis2_use = false;
  // An overtaking car, an oncoming car, a rain, a smoking car, a coin row is running.
  bool miss1 = false, miss2 = false, miss3 = false, miss4 = false, missCoins = false;
  // The oncoming car is changing lanes.
  bool b_carChengeStreet = false;
  // Where the mission cars wait off the road.
  Ref<SceneObject> pos_idle;
  // The family's car is moving between lanes.
  bool b_carMoov = false;
  // The next mission car in ml_missionOneCars.
  int nomberCar = 0;
  // The rain's loop, a lost star, and the narrator's sources: misses, oncoming car, smoking car and rain.
  Ref<SoundSource> aud_rain, aud_starDell, aud_mis1, aud_mis2, aud_mis4, aud_rain1;
  Ref<resultFinal> res_panel_moov;
  // GameFinish, as of this frame.
  bool fin = false;

  // The drive.
  void f_endOfGame();
  void SteerLeft();
  void SteerRight();
  Steps f_goToTop() { return DriveTo(top); }
  Steps f_goToCenter() { return DriveTo(center); }
  Steps f_goToDown() { return DriveTo(down); }
  Steps f_goBack();
  void f_rainOn();
  void f_checkArain();
  void f_rainOff();

  // The missions (mission_cars.cpp).
  void f_missinCarMix();
  void f_checkAwAy();
  void f_carMission();
  void f_checkAwAy2();
  void f_carMission2();
  void f_checkAwAy4();
  void f_carMissionWSmoke();
  void f_checkAwAy3();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // The one way the family's car drives to a lane; it turns back when a car holds that lane.
  Steps DriveTo(me_positionPlayer target);
  void EndByMenu();
  // Frees every lane and stops every mission.
  void ClearRoad();
  // Plays a state on the animator inside a mission car.
  static void PlayOn(const Ref<SceneObject>& car, const std::string& state);
  // The next mission car of the mixed order that is not `other`; none when the order holds no other car.
  Ref<SceneObject> NextMissionCar(const Ref<SceneObject>& other);
  // A lane at random, with its road points copied into `way`.
  me_positionPlayer ChooseLane(std::vector<Ref<SceneObject>>& way);
  // The second mission car's lane: one at random that the others leave free, or none, and `retry` a moment later.
  // Whether it found one.
  bool ClaimSecondCarLane(const char* retry_name, void (c_Second::*retry)());
  void NextMission();
  void Say(const Ref<SoundSource>& source, int line);
  void StarLost();
  // The one way a mission car drives to a point: at `speed` units a second, a step a frame, until it is there.
  static Steps DriveTowards(Ref<SceneObject> car, Vec3 point, float speed);
  static Vec3 PointOf(const std::vector<Ref<SceneObject>>& way, int index);
  Ref<C_Lang> bank() const;
  c_MainScr& state() const;
  bool drive_finished() const;

  Steps f_carMisGoToOut();
  Steps f_carMisGoToCenter();
  Steps f_checkFreeWay();
  Steps f_carMis2GoToOut();
  Steps f_carMis2GoToB();
  Steps f_checkFreeWay2();
  Steps f_goAWAYmiss3Car();
  Steps CrossToLane(me_positionPlayer target);
  Steps f_carMisWhithSmokeGTB();
  Steps f_checkFreeWayWsmoke();
  Steps f_carMis2WSmoKeGoOuT();

  Lane top_, down_, center_;
};
