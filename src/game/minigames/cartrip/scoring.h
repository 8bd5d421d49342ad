#pragma once

#include "engine/graphics/particles.h"
#include "game/minigames/cartrip/driving.h"

// A row of six coins that rolls along the coin lane; the family's car takes them by driving into it.
class c_bonusCoins final : public Component {
 public:
  static void Describe(Schema<c_bonusCoins>& schema);

  // Asks for a lane, and lays out a row once one is ready. Scene data calls it now and then.
  void f_misCoinsStart();
  void f_coins();

  void OnFrame() override;

  // The template of one coin, the row's parent, and the last coin made.
  Ref<SceneObject> coins, cointsParent, abr;
  // Where the row ends.
  Vec3 endCoins{};
  bool coinsMoov = false;
  Ref<c_Second> second_scr;

 private:
  Steps f_cointMoov();
};

// One coin: counted once when the family's car touches it, and removed by the lane's far end.
class c_coinsDell final : public Component {
 public:
  static void Describe(Schema<c_coinsDell>& schema);

  void OnTriggerEnter(SceneObject& other) override;
  void f_dell() { Destroy(star); }

  // The coin's object, the object whose animator shows the pick-up, and its sound.
  Ref<SceneObject> star, star1;
  Ref<SoundSource> audStar;

 private:
  bool taken_ = false;
};

// A mission car's three stars: a miss takes one away, and a mission done turns those left into points.
class c_stars final : public Component {
 public:
  static void Describe(Schema<c_stars>& schema);

  // Shows all three at their places.
  void f_starPref();

  void OnCreated() override;
  void OnFrame() override;

  Ref<SceneObject> ob_car;
  Ref<SpriteView> star1, star2, star3;
  bool needReset = true;
  // By default the one named "Road".
  Ref<c_Second> sec_scr;

 private:
  void StartFlights();
  Steps f_goStar(Ref<SpriteView> star, bool count_points);
  static bool Shown(const Ref<SpriteView>& star) { return star->enabled(); }
  static void Show(const Ref<SpriteView>& star, bool shown) { star->set_enabled(shown); }
  void HideAll();
};

// The dial: one tick a second, and the drive ends on the 41st.
class c_timer final : public Component {
 public:
  static void Describe(Schema<c_timer>& schema);

  static Ref<c_timer> instance() { return *instance_; }

  void f_time();
  void f_radial();

  void OnCreated() override { *instance_ = this; }
  void OnFirstFrame() override;

  // The needle, and an object that takes its starting turn.
  Ref<SceneObject> strelka, startPosStrelka;
  // The needle's angle in degrees.
  int z = 0;
  Ref<c_Second> sec_scr;

 private:
  static inline Slot<Ref<c_timer>> instance_;
};

// Two numbers drawn with digit sprites: units and tens.
struct DigitSprites {
  static void Describe(Schema<DigitSprites>& schema);

  // The units get n mod 10; the tens get n / 10 up to 99, nothing from -9 to 9, and keep what they had from 100 on.
  void Show(const Ref<SpriteView>& units, const Ref<SpriteView>& tens, int n) const;

  // The digits 0 to 9.
  std::vector<Sprite> digits;
};

// The points and coins shown during the drive.
class resulOfTheGame final : public Component {
 public:
  static void Describe(Schema<resulOfTheGame>& schema);

  void OnFirstFrame() override;
  void OnFrame() override;

  // Units and tens of the points, and of the coins.
  Ref<SpriteView> result, result_1, resultCoins, resultCoins1;
  DigitSprites numbers;
  Ref<SceneObject> mainPanel;
  Vec3 startPosPanel{};
  Ref<Animator> anim_star;
  Ref<SoundSource> aud_str;
  int res_temp = 0;
};

// An older result screen: "yes" plays again, "no" closes the car trip.
class resultFinal final : public Component {
 public:
  static void Describe(Schema<resultFinal>& schema);

  void f_endGame();
  void f_finGame() {}

  void OnFrame() override;

  Ref<SpriteView> result, result_1, resultCoins, resultCoins1;
  DigitSprites numbers;
};

// Removes a particle effect once it has finished.
class c_particle final : public Component {
 public:
  static void Describe(Schema<c_particle>& schema);

  void OnLateFrame() override;

  Ref<Particles> ps1;

 private:
  bool done_ = false;
};
