#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/cartrip/trip_state.h"

class c_car;

// The dashboard's six buttons: window, radio, roof, horn, bonnet and wipers, with their lights. The missions read its
// flags: the window raised, the roof raised, the horn pressed lately.
class c_paenl final : public Component {
 public:
  static void Describe(Schema<c_paenl>& schema);

  // A button's light, and its two pictures.
  struct Light {
    static void Describe(Schema<Light>& schema);
    Ref<UiImage> image;
    Sprite on, off;
    void Show(bool lit) const;
  };

  // Lowers the window and the roof at once, without a sound.
  void f_endGame();

  void OnFirstFrame() override;

  Light ob_bt_green, ob_bt_blue, ob_bt_red, ob_bt_purple, ob_bt_yellow, ob_bt_orange;
  // The family's car, whose animator plays the buttons' states.
  Ref<SceneObject> ob_car;
  Ref<c_car> car;
  // The window and the roof are raised.
  bool windowOpen = false, roofOpen = false;
  bool b_bt_green = false, b_bt_red = false;
  // The horn was pressed in the last 5 s.
  bool b_bt_purple = false;
  // A button was pressed in the last 3 s.
  bool b_buttonUse = false;
  Ref<SoundSource> aud_buttonOther, aud_WinUp, aud_WinDown, aud_R, aud_RufUp, aud_RufDown, aud_WashWindow;
  Ref<SceneObject> ob_roof1, ob_roof2;

 private:
  void Press();
  void Window();
  void Radio();
  void Roof();
  void Horn();
  void Bonnet();
  void Wipers();
  void f_carWindow();
  void f_carRoof();
  void f_carBuutonUse() { b_buttonUse = false; }
  void f_buttonOff();
  void f_btPrl() { b_bt_purple = false; }
  void CarState(const std::string& state);
  static void PlaySound(const Ref<SoundSource>& source);
  // Shows or hides a part of the car after a while, in place of the part's change still pending.
  void SetObj(const std::string& part, const Ref<SceneObject>& object, bool shown, float seconds);
};
