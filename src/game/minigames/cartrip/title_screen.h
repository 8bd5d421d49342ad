#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/cartrip/trip_state.h"

// The car trip's title screen: play, the language flags, the sound switch, the way back to the map and the two store
// links, all touched through their colliders' tags and names.
class c_First final : public Component {
 public:
  static void Describe(Schema<c_First>& schema);

  // The flags panel opens and closes.
  void f_flags();
  void f_flagsOff();
  // The whole listener, heard or silent.
  void f_audOn();
  void f_audOff();

  void OnFirstFrame() override;
  void OnFrame() override;

  // The family's walk, inactive until play.
  Ref<SceneObject> anim_famaly;
  Ref<SceneObject> ob_buttonPlay, ob_flags;
  // The flags panel is open.
  bool key1 = false;
  bool audOff = false;
  Ref<SpriteView> buttonAud;
  Sprite spr_audOn, spr_audOff;
  // The narrator's source.
  Ref<SoundSource> aud_first;
  // The app whose store page "star" opens, and the publisher whose apps "more" finds. Without a store, neither shows.
  std::string relatedApp, publisher;
  Ref<SceneObject> ob_star, ob_more;

 private:
  void Play();
  void PickLanguage(C_Enums::me_Local language, std::string_view tag);
};

// The family's walk to the car: its animation events set the family's poses and send the car off.
class C_firstMove final : public Component {
 public:
  static void Describe(Schema<C_firstMove>& schema);

  void f_Walk();
  void f_WalkmOM() { Play(ob_Mom, "walk"); }
  void f_WalkDad() { Play(ob_dad, "walk"); }
  void f_idleZunna() { Play(ob_zunna, "idle"); }
  void f_idleMarvk() { Play(ob_marvk, "idle"); }
  void f_idleMom() { Play(ob_Mom, "idle"); }
  void f_idleDad() { Play(ob_dad, "idle"); }
  void f_carLeav() { Play(ob_car, "leaves"); }
  void f_offFamaly() { Log::Info("anim Satrt"); }
  void f_allButtonOn();

  void OnFrame() override;

  Ref<SceneObject> ob_dad, ob_zunna, ob_marvk, ob_Mom, ob_car, ob_buttons;

 private:
  static void Play(const Ref<SceneObject>& who, const std::string& state);
};

// The title screen's car: its animation events start the drive and bring the family home.
class c_carFirstPage final : public Component {
 public:
  static void Describe(Schema<c_carFirstPage>& schema);

  void f_gameStart();
  void f_famalyGoHome();
  void f_palyAnim();
  void f_offFamaly() {}

  // The family's walk, the button group, and the family seated in the car.
  Ref<SceneObject> ob_famaly, buttons, ob_famalyIncar;
};
