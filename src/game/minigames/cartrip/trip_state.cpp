/*
 * Keeps the car trip's state and language across scenes, and clears the results when the trip
 * closes. c_allive keeps its object and discards a second copy; c_MainScr and c_global each take
 * the first component created as the instance, and a later copy does nothing in its frame methods.
 * Closing runs through the shared endGame flag: c_allive sees it, has the c_MainScr on its object
 * clear the results, and destroys that object.
 */
#include "game/minigames/cartrip/trip_state.h"

namespace {

constexpr float kSoundInvokeDelay = 1;
constexpr float kAdvertSpacing = 90;

// LanguageTag and LanguageOfTag cast between a place in this list and the enum's value, so the
// order is fixed: FRA is 2 and gives "langFr".
constexpr std::array<std::string_view, 5> kLanguageTags{"langEn", "langRus", "langFr", "langPt", "langSp"};

}  // namespace

std::string_view LanguageTag(C_Enums::me_Local language) { return kLanguageTags.at(static_cast<size_t>(language)); }

std::optional<C_Enums::me_Local> LanguageOfTag(std::string_view tag) {
  for (size_t i = 0; i < kLanguageTags.size(); ++i) {
    if (kLanguageTags[i] == tag) return static_cast<C_Enums::me_Local>(i);
  }
  return std::nullopt;
}

void c_MainScr::Describe(Schema<c_MainScr>& schema) {
  schema.Field("ob_b_bottons", &c_MainScr::ob_b_bottons);
  schema.Copied(&c_MainScr::p_sound);
}

void c_MainScr::OnCreated() {
  // The state kept from an earlier scene stays the one in use; the copy of a scene entered again goes at once.
  if (!instance_->get()) *instance_ = this;
}

void c_MainScr::OnFirstFrame() {
  if (!IsInstance()) return;
  const Ref<c_global> global = c_global::instance();
  if (global && global->b_lang) {
    f_setLang();
  } else if (const Ref<C_Sound> sound = C_Sound::instance()) {
    p_sound = sound->f_ChangeLang(C_Sound::f_GetLang());
  }
}

void c_MainScr::f_setLang() {
  const Ref<c_global> global = c_global::instance();
  const Ref<C_Sound> sound = C_Sound::instance();
  if (!global || !sound) return;
  if (const std::optional<C_Enums::me_Local> language = LanguageOfTag(global->str_lang)) {
    p_sound = sound->f_ChangeLang(*language);
  }
}

void c_MainScr::OnFrame() {
  if (IsInstance() && endGame()) f_endGame();
}

void c_MainScr::f_endGame() {
  resultGame = resultCoins = 0;
  missComplet1 = missComplet2 = missComplet3 = missComplet4 = false;
  chekWayMiss1 = chekWayMiss2 = chekWayMiss3 = chekWayMiss4 = -1;
  endGame() = false;
}

void c_MainScr::f_newTrip() {
  // f_endGame lowers the closing flag, so it is put back afterwards; otherwise a close already
  // asked for would be lost and c_allive would keep its object.
  const bool closing = endGame();
  f_endGame();
  endGame() = closing;
  GameFinish = smoked = missCoins = coinsStart = false;
  time = 0;
}

void c_global::OnCreated() {
  // As c_MainScr: the kept choice of language stays the one in use.
  if (!instance_->get()) *instance_ = this;
}

void c_global::OnFirstFrame() {
  if (!IsInstance()) return;
  if (const Ref<C_Sound> sound = C_Sound::instance()) p_sound = sound->f_ChangeLang(C_Sound::f_GetLang());
  CallLater("f_soundInvoke", kSoundInvokeDelay, {this, &c_global::f_soundInvoke});
}

void c_global::f_soundInvoke() {
  const Ref<C_Sound> sound = C_Sound::instance();
  if (!sound) return;
  using enum C_Enums::me_Local;
  for (const C_Enums::me_Local language : {ENG, FRA, ISP, PORT, RUS}) {
    // An empty p_sound must not be compared: a language without a bank also gives an empty one,
    // and the two would match.
    if (p_sound && p_sound == sound->f_ChangeLang(language)) str_lang = LanguageTag(language);
  }
}

void c_global::f_showReklama() {
  // Calls at 0, 60 and 95 s write at 0 and 95 s; the one at 60 s falls within the spacing.
  if (timer_flag) return;
  Log::Info("REKLAMA");
  timer_flag = true;
  Start("timerFlag", timerFlag());
}

Steps c_global::timerFlag() {
  co_await Seconds(kAdvertSpacing);
  timer_flag = false;
}

void c_allive::OnCreated() {
  // A copy kept from the last visit already holds the trip's state.
  for (int i = 0; i < Stage::root_count(); ++i) {
    for (const Ref<SceneObject>& kept : Stage::root(i).children()) {
      // kept_ tells the object kept earlier from a copy of the same name that has just come with a
      // scene.
      if (kept.get() != &object() && kept->name() == name() && kept->Get<c_allive>() && kept->Get<c_allive>()->kept_) {
        Destroy(object());
        return;
      }
    }
  }
  kept_ = true;
  Stage::KeepAcrossScenes(object());
}

void c_allive::OnFrame() {
  // The flag has to be seen here before c_MainScr::OnFrame lowers it, or the object would stay;
  // the execution order set in Describe matters for this.
  if (!c_MainScr::endGame()) return;
  // The state goes with this object, so it clears the results and the flag itself.
  if (const Ref<c_MainScr> state = Get<c_MainScr>()) state->f_endGame();
  DestroyNow(object());
}
