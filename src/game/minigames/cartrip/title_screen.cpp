/*
 * Turns a press on the title screen into an action by the tag or name of the collider it hits, and
 * takes the family from the play button to the drive and back. Play starts the walk; animation
 * events then call C_firstMove for the poses and c_carFirstPage::f_gameStart for the driving
 * scene. On the return, c_global::endGame makes the car arrive until f_allButtonOn lowers it. The
 * three components hold no references to one another and meet through c_global and c_MainScr,
 * which are tested for null before use.
 */
#include "game/minigames/cartrip/title_screen.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/core/const_settings.h"
#include "framework/core/zuv_settings.h"
#include "framework/scenes/scene_loader.h"

namespace {

// Line 11: everybody into the car.
constexpr int kPlayLine = 11;
constexpr Vec3 kFlagsOpen{0, 0, -3}, kFlagsClosed{-30, 0, -3};
// The driving scene's place in the scene list.
constexpr int kDriveScene = 2;

}  // namespace

// The required fields are used below without a null check; ob_star and ob_more are tested first,
// and C_Lang::Say accepts an empty aud_first.
void c_First::Describe(Schema<c_First>& schema) {
  schema.Field("anim_famaly", &c_First::anim_famaly).Required();
  schema.Field("ob_buttonPlay", &c_First::ob_buttonPlay).Required();
  schema.Field("ob_flags", &c_First::ob_flags).Required();
  schema.Field("buttonAud", &c_First::buttonAud).Required();
  schema.Field("spr_audOn", &c_First::spr_audOn);
  schema.Field("spr_audOff", &c_First::spr_audOff);
  schema.Field("aud_first", &c_First::aud_first);
  schema.Field("relatedApp", &c_First::relatedApp);
  schema.Field("publisher", &c_First::publisher);
  schema.Field("ob_star", &c_First::ob_star);
  schema.Field("ob_more", &c_First::ob_more);
}

void c_First::OnFirstFrame() {
  const Ref<c_global> global = c_global::instance();
  const Ref<c_MainScr> trip = c_MainScr::instance();
  ob_buttonPlay->set_active(global && !global->endGame && trip && trip->ob_b_bottons);
  // The listener keeps its volume from an earlier visit, so the button shows what is heard now.
  audOff = SoundListener::volume() <= 0;
  buttonAud->set_sprite(audOff ? spr_audOff : spr_audOn);
  if (ob_star) ob_star->set_active(relatedApp.size() >= 2 && !Zuv::ConstSettings::GetMarketURL(relatedApp).empty());
  if (ob_more) ob_more->set_active(!Zuv::ConstSettings::GetPublisherURL(publisher).empty());
}

void c_First::OnFrame() {
  if (!Input::PointerWentDown()) return;
  const Hit hit = Physics::AtPointer();
  if (!hit) return;
  const std::string& tag = hit.object()->tag();
  const std::string& name = hit.object()->name();
  // While the flags panel is open, key1 shuts off everything in this block, and only the language
  // tags tested after it still react.
  if (!key1) {
    if (tag == "buttonPlay") {
      Play();
    } else if (tag == "flags") {
      f_flags();
    } else if (name == "quit") {
      // Inside the game the way out leads back to the book.
      Zuv::SceneLoader::SwitchToScene(Zuv::Scenes::MainMenu);
    } else if (name == "star") {
      Device::OpenLink(Zuv::ConstSettings::GetMarketURL(relatedApp));
    } else if (name == "more") {
      Log::Info("more");
      Device::OpenLink(Zuv::ConstSettings::GetPublisherURL(publisher));
    } else if (tag == "buttonAudOff") {
      if (audOff) {
        f_audOn();
      } else {
        f_audOff();
      }
    }
  }
  // Tested outside the key1 block, since a language is picked while the panel is open: a press on
  // "langFr" gives FRA, and a tag such as "buttonPlay" gives nothing.
  if (const std::optional<C_Enums::me_Local> language = LanguageOfTag(tag)) PickLanguage(*language, tag);
}

// The family is activated before its animator is asked to play. Without a c_MainScr the walk still
// starts, but no line is said.
void c_First::Play() {
  anim_famaly->set_active(true);
  ob_buttonPlay->set_active(false);
  if (const Ref<Animator> animator = anim_famaly->Get<Animator>()) animator->Play("goToCar");
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip) return;
  // Keeps the button hidden if the screen starts again before f_allButtonOn or f_famalyGoHome
  // raises the flag.
  trip->ob_b_bottons = false;
  C_Lang::Say(aud_first, trip->p_sound, kPlayLine);
}

// The tag goes to c_global, where c_MainScr::f_setLang can find it later; the bank goes to
// c_MainScr for the lines said from now on. With no bank for the language, p_sound becomes empty
// and C_Lang::Say skips its lines with a warning. The panel closes even when one of these objects
// is missing.
void c_First::PickLanguage(C_Enums::me_Local language, std::string_view tag) {
  if (const Ref<c_global> global = c_global::instance()) {
    global->b_lang = true;
    global->str_lang = tag;
  }
  const Ref<c_MainScr> trip = c_MainScr::instance();
  const Ref<C_Sound> sound = C_Sound::instance();
  if (trip && sound) trip->p_sound = sound->f_ChangeLang(language);
  f_flagsOff();
}

void c_First::f_flags() {
  key1 = true;
  ob_flags->set_position(kFlagsOpen);
}

void c_First::f_flagsOff() {
  key1 = false;
  ob_flags->set_position(kFlagsClosed);
}

void c_First::f_audOn() {
  buttonAud->set_sprite(spr_audOn);
  // Full volume, whatever it was before: a listener at 0.4 counts as on in OnFirstFrame, and after
  // off and on again it is at 1.
  SoundListener::set_volume(1);
  audOff = false;
}

void c_First::f_audOff() {
  buttonAud->set_sprite(spr_audOff);
  SoundListener::set_volume(0);
  audOff = true;
}

void C_firstMove::Describe(Schema<C_firstMove>& schema) {
  schema.Field("ob_dad", &C_firstMove::ob_dad).Required();
  schema.Field("ob_zunna", &C_firstMove::ob_zunna).Required();
  schema.Field("ob_marvk", &C_firstMove::ob_marvk).Required();
  schema.Field("ob_Mom", &C_firstMove::ob_Mom).Required();
  schema.Field("ob_car", &C_firstMove::ob_car).Required();
  schema.Field("ob_buttons", &C_firstMove::ob_buttons).Required();
  schema.Action("f_Walk", &C_firstMove::f_Walk);
  schema.Action("f_WalkmOM", &C_firstMove::f_WalkmOM);
  schema.Action("f_WalkDad", &C_firstMove::f_WalkDad);
  schema.Action("f_idleZunna", &C_firstMove::f_idleZunna);
  schema.Action("f_idleMarvk", &C_firstMove::f_idleMarvk);
  schema.Action("f_idleMom", &C_firstMove::f_idleMom);
  schema.Action("f_idleDad", &C_firstMove::f_idleDad);
  schema.Action("f_carLeav", &C_firstMove::f_carLeav);
  schema.Action("f_offFamaly", &C_firstMove::f_offFamaly);
  schema.Action("f_allButtonOn", &C_firstMove::f_allButtonOn);
}

void C_firstMove::Play(const Ref<SceneObject>& who, const std::string& state) {
  if (const Ref<Animator> animator = who->GetBelow<Animator>()) animator->Play(state);
}

void C_firstMove::f_Walk() {
  Play(ob_dad, "walk");
  Play(ob_Mom, "walk");
  Play(ob_marvk, "run_02");
  Play(ob_zunna, "run_02");
}

void C_firstMove::OnFrame() {
  const Ref<c_global> global = c_global::instance();
  // Asked for again each frame until f_allButtonOn lowers endGame.
  if (global && global->endGame) Play(ob_car, "arrives");
}

// Ends the return by setting both flags that c_First::OnFirstFrame tests, so the play button may
// show the next time the screen starts.
void C_firstMove::f_allButtonOn() {
  ob_buttons->set_active(true);
  if (const Ref<c_MainScr> trip = c_MainScr::instance()) trip->ob_b_bottons = true;
  if (const Ref<c_global> global = c_global::instance()) global->endGame = false;
}

void c_carFirstPage::Describe(Schema<c_carFirstPage>& schema) {
  schema.Field("ob_famaly", &c_carFirstPage::ob_famaly).Required();
  schema.Field("buttons", &c_carFirstPage::buttons).Required();
  schema.Field("ob_famalyIncar", &c_carFirstPage::ob_famalyIncar).Required();
  schema.Action("f_gameStart", &c_carFirstPage::f_gameStart);
  schema.Action("f_famalyGoHome", &c_carFirstPage::f_famalyGoHome);
  schema.Action("f_palyAnim", &c_carFirstPage::f_palyAnim);
  schema.Action("f_offFamaly", &c_carFirstPage::f_offFamaly);
}

void c_carFirstPage::f_gameStart() { Stage::Load(kDriveScene); }

// The seated family is swapped for the walking one before its animator plays. The button group is
// left alone here; f_palyAnim shows it.
void c_carFirstPage::f_famalyGoHome() {
  if (const Ref<c_MainScr> trip = c_MainScr::instance()) trip->ob_b_bottons = true;
  ob_famalyIncar->set_active(false);
  ob_famaly->set_active(true);
  if (const Ref<Animator> animator = ob_famaly->Get<Animator>()) animator->Play("outFromCar");
}

void c_carFirstPage::f_palyAnim() { buttons->set_active(true); }
