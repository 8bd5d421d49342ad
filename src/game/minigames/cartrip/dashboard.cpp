/*
 * Turns presses of the dashboard's buttons into lights, sounds, animator states on the family's
 * car and flags that the missions poll. A click goes through Press first and then through the
 * button's own method. Window and roof are toggles that lower themselves after a while; the other
 * four buttons light up briefly and go dark through the shared f_buttonOff. Timed work is queued
 * by name with CallLater, and the delayed lowering tests the flags again, since they may have
 * changed while it waited.
 */
#include "game/minigames/cartrip/dashboard.h"

#include "engine/ui/ui_button.h"
#include "game/minigames/cartrip/road_parts.h"

namespace {

// All in seconds. The lowering falls due 15 s after the raise; while a button is in use it is put
// off by 2 s at a time.
constexpr float kButtonInUse = 3, kLightsOff = 2, kHornHeard = 5, kAutoLower = 15, kAutoLowerRetry = 2;
constexpr float kWindowShows = 1.8f, kWindowHides = 1.5f, kRoofMoves = 1.2f;

}  // namespace

void c_paenl::Light::Describe(Schema<Light>& schema) {
  schema.Field("image", &Light::image).Required();
  schema.Field("on", &Light::on);
  schema.Field("off", &Light::off);
}

void c_paenl::Light::Show(bool lit) const { image->set_sprite(lit ? on : off); }

void c_paenl::Describe(Schema<c_paenl>& schema) {
  schema.Field("ob_bt_green", &c_paenl::ob_bt_green).Required();
  schema.Field("ob_bt_blue", &c_paenl::ob_bt_blue).Required();
  schema.Field("ob_bt_red", &c_paenl::ob_bt_red).Required();
  schema.Field("ob_bt_purple", &c_paenl::ob_bt_purple).Required();
  schema.Field("ob_bt_yellow", &c_paenl::ob_bt_yellow).Required();
  schema.Field("ob_bt_orange", &c_paenl::ob_bt_orange).Required();
  schema.Field("ob_car", &c_paenl::ob_car).Required();
  schema.Field("aud_buttonOther", &c_paenl::aud_buttonOther);
  schema.Field("aud_WinUp", &c_paenl::aud_WinUp);
  schema.Field("aud_WinDown", &c_paenl::aud_WinDown);
  schema.Field("aud_R", &c_paenl::aud_R);
  schema.Field("aud_RufUp", &c_paenl::aud_RufUp);
  schema.Field("aud_RufDown", &c_paenl::aud_RufDown);
  schema.Field("aud_WashWindow", &c_paenl::aud_WashWindow);
  schema.Field("ob_roof1", &c_paenl::ob_roof1);
  schema.Field("ob_roof2", &c_paenl::ob_roof2);
  schema.Action("f_endGame", &c_paenl::f_endGame);
}

void c_paenl::OnFirstFrame() {
  car = ob_car->GetBelow<c_car>();
  const std::pair<std::string_view, void (c_paenl::*)()> buttons[] = {
      {"Buttongreenbutton", &c_paenl::Window}, {"Buttonbluebutton", &c_paenl::Radio},
      {"Buttonredbutton", &c_paenl::Roof},     {"Buttonpurplebutton", &c_paenl::Horn},
      {"Buttonyellow", &c_paenl::Bonnet},      {"Buttonorangebutton", &c_paenl::Wipers}};
  for (const auto& [name, press] : buttons) {
    // The closure keeps its own copy of the method pointer, as the table is local and gone once
    // this method returns. Press runs first, so b_buttonUse is already up when the button's method
    // starts.
    Require<UiButton>(name)->OnClick += [this, press] {
      Press();
      (this->*press)();
    };
  }
}

void c_paenl::PlaySound(const Ref<SoundSource>& source) {
  if (source) source->Play();
}

void c_paenl::CarState(const std::string& state) {
  if (const Ref<Animator> animator = ob_car->GetBelow<Animator>()) animator->Play(state);
}

void c_paenl::Press() {
  PlaySound(aud_buttonOther);
  b_buttonUse = true;
  CallLater("f_carBuutonUse", kButtonInUse, [this] { f_carBuutonUse(); });
}

// Raising hides the lowered part after 0 s and shows the raised one after 1.8 s; lowering swaps
// both after 1.5 s. Without a c_car both parts are null, and the light, flags, animation and sound
// still change.
void c_paenl::Window() {
  const Ref<SceneObject> raised = car ? car->ob_winNew : nullptr;
  const Ref<SceneObject> lowered = car ? car->ob_winDOWN : nullptr;
  if (!b_bt_green) {
    windowOpen = b_bt_green = true;
    ob_bt_green.Show(true);
    CarState("raise the window");
    PlaySound(aud_WinUp);
    // Raised at 0 s, the window is due to go down at 15 s. With a button pressed at 13 s,
    // b_buttonUse holds until 16 s, so the call at 15 s is put off and the one at 17 s lowers it.
    CallLater("f_carWindow", kAutoLower, [this] { f_carWindow(); });
    SetObj("ieWindow", raised, true, kWindowShows);
    SetObj("ieWindowDown", lowered, false, 0);
  } else {
    windowOpen = b_bt_green = false;
    ob_bt_green.Show(false);
    CarState("lower the window");
    PlaySound(aud_WinDown);
    SetObj("ieWindow", raised, false, kWindowHides);
    SetObj("ieWindowDown", lowered, true, kWindowHides);
  }
}

void c_paenl::Roof() {
  const Ref<SceneObject> roof = car ? car->ob_roof : nullptr;
  if (!b_bt_red) {
    roofOpen = b_bt_red = true;
    ob_bt_red.Show(true);
    CarState("raise the roof");
    PlaySound(aud_RufUp);
    CallLater("f_carRoof", kAutoLower, [this] { f_carRoof(); });
    SetObj("ieRoof", roof, true, kRoofMoves);
  } else {
    roofOpen = b_bt_red = false;
    ob_bt_red.Show(false);
    CarState("lower the roof");
    PlaySound(aud_RufDown);
    SetObj("ieRoof", roof, false, kRoofMoves);
  }
}

void c_paenl::Radio() {
  ob_bt_blue.Show(true);
  CarState("radio");
  PlaySound(aud_R);
  CallLater("f_buttonOff", kLightsOff, [this] { f_buttonOff(); });
}

void c_paenl::Horn() {
  ob_bt_purple.Show(true);
  CarState("blue car signal");
  b_bt_purple = true;
  CallLater("f_btPrl", kHornHeard, [this] { f_btPrl(); });
  CallLater("f_buttonOff", kLightsOff, [this] { f_buttonOff(); });
}

void c_paenl::Bonnet() {
  ob_bt_yellow.Show(true);
  CarState("opening the bonnet");
  CallLater("f_buttonOff", kLightsOff, [this] { f_buttonOff(); });
}

void c_paenl::Wipers() {
  ob_bt_orange.Show(true);
  PlaySound(aud_WashWindow);
  CarState("windscreen wiper");
  CallLater("f_buttonOff", kLightsOff, [this] { f_buttonOff(); });
}

void c_paenl::SetObj(const std::string& part, const Ref<SceneObject>& object, bool shown, float seconds) {
  Log::Info("Message");
  // The part's pending change is replaced; several changes of other parts may wait side by side.
  CancelCalls(part);
  // Tested after the cancel, so even a null object drops the part's pending change.
  if (!object) return;
  CallLater(part, seconds, [object, shown] {
    object->set_active(shown);
    Log::Info("{}", object->name());
  });
}

void c_paenl::f_buttonOff() {
  // The green and red lights are left out because they stay lit for as long as the window or the
  // roof is raised.
  for (const Light* light : {&ob_bt_orange, &ob_bt_yellow, &ob_bt_purple, &ob_bt_blue}) light->Show(false);
}

void c_paenl::f_carWindow() {
  // Lowering by hand or by f_endGame leaves the timed call pending; if the window is still down
  // when it comes, this test ends it.
  if (!windowOpen) return;
  if (b_buttonUse) {
    CallLater("f_carWindow", kAutoLowerRetry, [this] { f_carWindow(); });
    return;
  }
  windowOpen = b_bt_green = false;
  ob_bt_green.Show(false);
  CarState("lower the window");
  if (!c_MainScr::endGame()) PlaySound(aud_WinDown);
}

void c_paenl::f_carRoof() {
  if (!roofOpen) return;
  if (b_buttonUse) {
    CallLater("f_carRoof", kAutoLowerRetry, [this] { f_carRoof(); });
    return;
  }
  roofOpen = b_bt_red = false;
  ob_bt_red.Show(false);
  CarState("lower the roof");
  if (!c_MainScr::endGame()) PlaySound(aud_RufDown);
}

void c_paenl::f_endGame() {
  // With these flags down, a waiting f_carWindow or f_carRoof returns at its first test instead of
  // playing the lowering again.
  roofOpen = b_bt_red = windowOpen = b_bt_green = false;
  ob_bt_green.Show(false);
  ob_bt_red.Show(false);
  if (ob_roof1) ob_roof1->set_active(false);
  if (ob_roof2) ob_roof2->set_active(false);
  CarState("lower the window");
}
