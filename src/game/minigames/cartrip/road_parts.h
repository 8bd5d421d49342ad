#pragma once

#include "game/minigames/cartrip/driving.h"
#include "game/toolkit/depth_sorting.h"

// A lane trigger beside the family's car: a mission car that enters it flips its lane's flag, so the lane counts as
// taken while the car is between the lane's two triggers.
class c_street final : public Component {
 public:
  static void Describe(Schema<c_street>& schema);

  void OnTriggerEnter(SceneObject& other) override;

  // The trigger's object, whose name says the lane: "top_center", "top_B", "center_center"...
  Ref<SceneObject> poin;
  Ref<c_Second> scnd_scr;
};

// The mission scheduler: which mission comes next, in a mixed order drawn at the start.
class c_game final : public Component {
 public:
  static void Describe(Schema<c_game>& schema);

  void f_game();
  void f_game2();
  void f_getMisiions();
  void f_rain() { rain = false; }
  void f_coinsGame() {}

  void OnFirstFrame() override;

  Ref<c_Second> second_scr;
  Ref<c_paenl> pan_scr;
  // The rain's cool-down runs.
  bool rain = false;
  // The kind last drawn: 0 rain, 1 overtaking car, 2 oncoming car, 3 smoking car.
  int nomberOfGame = 0;
  // The next place read in the order.
  int xc = 0;
  std::vector<int> ml_nomberOfmission;
};

// The family's car: its animation events show and hide the window, roof and bonnet, and sound the horn and bonnet.
class c_car final : public Component {
 public:
  static void Describe(Schema<c_car>& schema);

  void f_AudFafa();
  void f_AudHooDUp();
  void f_AudHoodDown();
  void f_widowOpen();
  void f_widowClose();
  void f_widowAlreadyClose();
  void f_roofOpen() { SetActive(ob_roof, true); }
  void f_roofClose() { SetActive(ob_roof, false); }
  void f_kapotOpen() { SetActive(ob_carOpenKapot, true); }
  void f_kapotClose() { SetActive(ob_carOpenKapot, false); }
  void f_checkWindow();

  // The window pictures: the old one, the raised one and the lowered one.
  Ref<SceneObject> ob_winOld, ob_winNew, ob_winDOWN;
  Ref<SceneObject> ob_roof, ob_carOpenKapot;
  Ref<SoundSource> aud_fafa, aud_HoodUp, aud_HoodDown;
  Ref<c_paenl> panel_scr;

 private:
  static void SetActive(const Ref<SceneObject>& part, bool active) {
    if (part) part->set_active(active);
  }
};

// A mission car's engine loop while it is on a mission, and its horn by the kind of car.
class c_carSignal final : public Component {
 public:
  static void Describe(Schema<c_carSignal>& schema);

  void f_playAud();
  // Its honk clip's event.
  void f_busFafa();

  void OnCreated() override;
  void OnFrame() override;

  Ref<SoundSource> audBusFafa, audRacFafa, audTravFafa, audPolicFafa, audMailFafa;
  // The engine.
  Ref<SoundSource> sound_car;
  Ref<SceneObject> ob_car;
  Ref<c_Second> scnd_scr;
  // The car, by default the parent of the object, and the driving controller, by default the one named "Road".
  bool key = false;
};

// A mission car's smoke while it is the smoking car, and its parking when the drive is over.
class c_smokeForCar final : public Component {
 public:
  static void Describe(Schema<c_smokeForCar>& schema);

  void f_smokeOn();
  void f_smokeOff();
  void f_palaySound() {}

  void OnCreated() override;
  void OnFrame() override;

  Ref<SceneObject> ob_car, ob_smoke;
  // By default the one named "Road".
  Ref<c_Second> scnd_scr;
};

// Draws a car lower on the road in front of one higher up, also while it changes lanes.
class RoadDepth final : public Component {
 public:
  void OnCreated() override;
  void OnLateFrame() override;

 private:
  Ref<LayerWorker> worker_;
  int step_ = std::numeric_limits<int>::min();
};
