/*
 * Runs the rating dialogue from one shared state that holds the counters, texts, voice clips and
 * current display mode. ShowDialogue switches that mode, and either leaves the display to a scene
 * or toggles a panel copied from a template. Stars only record a choice; OnRateClicked and
 * OnClosed turn it into a stored counter, hide the dialogue and then raise the close event. The
 * counters in turn decide, through IsValidEvaluation, whether CanShow lets the dialogue appear
 * again.
 */
#include "services/rate_me/rate_me_module.h"

#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "services/ads/ads_manager.h"
#include "services/rate_me/rate_me_parts.h"

namespace RateMePlugin {
namespace {

using Localization::Language;
using Localization::Languages;
using namespace Audio;

// Fills texts and clips separately, so a language may have one without the other and readers must
// cope with a missing half.
struct State {
  State() {
    for (auto& [lang, text] : RateMeModule::ParseTexts(
             Content::Read(fmt::format("{}{}RateMeText.txt", Content::kResources, RateMeModule::resource_folder))
                 .value_or(""))) {
      localised_data[lang].txt = std::move(text);
    }
    for (const Ref<SoundClip>& clip : SoundClip::LoadFolder(RateMeModule::resource_folder)) {
      const std::string& name = clip->name();
      const size_t split = name.find('_');
      if (split == std::string::npos || name.substr(0, split) != RateMeModule::clip_prefix) continue;
      const std::string rest = name.substr(split + 1), lang_name = rest.substr(0, rest.find('_'));
      const auto lang = ParseEnum<Language>(lang_name);
      // The second part of the clip's name must match the language name exactly:
      // "rateme_English_2" gives "English". If several clips share a language, the last one loaded
      // is kept.
      if (lang && EnumName(*lang) == lang_name) localised_data[*lang].audio = clip;
    }
    closed_val = Preferences::GetInt(RateMeModule::closed_var);
    negative_val = Preferences::GetInt(RateMeModule::negative_var);
    positive_val = Preferences::GetInt(RateMeModule::positive_var);
    StarScript::OnStarClicked += &RateMeModule::OnStarClicked;
    RateButtonScript::OnRateClicked += &RateMeModule::OnRateClicked;
    CloseButton::OnClose += &RateMeModule::OnClosed;
  }

  int closed_val = 0, negative_val = 0, positive_val = 0;
  float time_interval = 60, last_time = 0;
  RateMeModule::DialogState is_shown = RateMeModule::DialogState::Hided;
  bool positive = false;
  Event<bool> close_dialogue;
  PlayingSound playing_sound;
  std::map<Language, RateMeModule::LocalisedData> localised_data;
  Ref<SceneObject> rate_me_panel;
  StepsHandle d_rate;
};

Slot<State> state;

// Changes the copy in memory and the preference together, so checks made before the save already
// see the new count.
void SetVal(const char* key, int& value, int new_value) {
  value = new_value;
  Preferences::SetInt(key, value);
  NextFrameCall::SavePrefs();
}

// Ukrainian and Belarusian fall back to Russian when they have no data, and everything else to
// English. English is returned even if it has no data either, so callers still have to look it up
// with care.
Language GetLang() {
  Language lang = Languages::GetLanguage();
  const auto& data = state->localised_data;
  if (!data.contains(lang) && (lang == Language::Ukrainian || lang == Language::Belarusian)) lang = Language::Russian;
  return data.contains(lang) ? lang : Language::English;
}

Steps DelayedRating() {
  co_await Seconds(RateMeModule::kDelayedRating);
  RateMeModule::OnRateClicked();
}

void ActivatePanel(bool show) {
  if (show) AdsManager::ResetLastInterstitialTime();
  Ref<SceneObject>& panel = state->rate_me_panel;
  // The copy is made on first use, even when the call is to hide, and is kept for later calls. It
  // starts inactive, and the last line alone decides whether it shows.
  if (!panel) {
    const Ref<SceneObject> canvas = Template::Load(fmt::format("{}RateMeCanvas", RateMeModule::resource_folder));
    if (!canvas)
      return Log::Error("RateMeModule: the folder {} holds no canvas template", RateMeModule::resource_folder);
    panel = canvas->Copy();
    panel->set_active(false);
    Stage::KeepAcrossScenes(panel);
  }
  panel->set_active(show);
}

}  // namespace

std::string RateMeModule::LocalisedData::ToString() const {
  return fmt::format("[audio = {}], [txt = {}]", audio ? audio->name() : "null", txt);
}

std::map<Localization::Language, std::string> RateMeModule::ParseTexts(std::string_view text) {
  std::map<Language, std::string> texts;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    // Treats "\r\n" as one break, and a lone "\r" or "\n" as one too.
    text = end == std::string_view::npos ? "" : text.substr(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    // Only the first colon splits, so "English:Rate us: now" keeps "Rate us: now". A repeated
    // language keeps its last line.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    const auto lang = ParseEnum<Language>(line.substr(0, colon));
    if (lang && EnumName(*lang) == line.substr(0, colon)) texts[*lang] = std::string(line.substr(colon + 1));
  }
  return texts;
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
  if (!Device::is_mobile() && !Device::is_editor()) return false;
  if (show && !forse && !CanShow(Time::now())) return false;
  State& s = *state;
  if (show) s.positive = false;
  // Must run before is_shown changes, since it asks about the state so far. Hiding a visible
  // dialogue at 100 with an interval of 60 sets 160, and CanShow refuses until the time is past
  // that.
  if (IsVisible()) s.last_time = Time::now() + s.time_interval;
  if (show) {
    s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
    if (load_scene) return true;
  } else {
    const DialogState old = std::exchange(s.is_shown, DialogState::Hided);
    // The mode it was opened in outranks load_scene: a template panel is still hidden below when
    // the buttons pass true. For a dialogue in a scene, only the voice is stopped here.
    if (old == DialogState::ShowOnScene || (old != DialogState::ShowTemplate && load_scene)) {
      PlaySound(false);
      return true;
    }
  }
  ActivatePanel(show);
  if (!show) PlaySound(false);
  return true;
}

bool RateMeModule::IsValidEvaluation() {
  return state->positive_val <= 0 && state->negative_val < negative_limit && state->closed_val < closed_limit;
}

bool RateMeModule::CanShow(float t) { return IsOnline() && t > state->last_time && IsValidEvaluation(); }
bool RateMeModule::IsVisible() { return state->is_shown != DialogState::Hided; }
bool RateMeModule::IsOnline() { return Device::reachability() != Reachability::None; }
void RateMeModule::SetInterval(float delay) { state->time_interval = delay; }

std::string RateMeModule::GetLocalisedText() {
  const auto found = state->localised_data.find(GetLang());
  return found == state->localised_data.end() ? "" : found->second.txt;
}

Ref<SoundClip> RateMeModule::GetLocalisedAudio() {
  const auto& data = state->localised_data;
  // A language that has text but no clip gets the English voice.
  for (const Language lang : {GetLang(), Language::English}) {
    const auto found = data.find(lang);
    if (found != data.end() && found->second.audio) return found->second.audio;
  }
  return {};
}

void RateMeModule::PlaySound(bool play) {
  if (!play) return state->playing_sound.Stop();
  if (const Ref<SoundClip> clip = GetLocalisedAudio()) {
    state->playing_sound = AudioControllerBase::Play(clip).Group(StreamGroup::VOICE).Start();
  }
}

void RateMeModule::OnStarClicked(bool positive, float /*x*/) {
  state->positive = positive;
  if (!positive) return;
  // Another good star within the delay restarts the wait, so only one delayed rating is pending. A
  // poor star starts no timer.
  state->d_rate.Stop();
  state->d_rate = CoroutineHandler::Start(DelayedRating());
}

void RateMeModule::OnRateClicked() {
  State& s = *state;
  // Cancels the delayed rating when the button is pressed first, so one choice isn't counted
  // twice.
  std::exchange(s.d_rate, {}).Stop();
  const bool positive = s.positive;
  if (positive) {
    SetVal(positive_var, s.positive_val, s.positive_val + 1);
    RateApplication();
  } else {
    SetVal(negative_var, s.negative_val, s.negative_val + 1);
  }
  ShowDialogue(false, false, true);
  s.close_dialogue(positive);
}

void RateMeModule::OnClosed() {
  State& s = *state;
  // Closing after a good star counts as that rating, not as a closing: positive_val rises and
  // closed_val stays.
  if (s.positive) return OnRateClicked();
  SetVal(closed_var, s.closed_val, s.closed_val + 1);
  ShowDialogue(false, false, true);
  s.close_dialogue(false);
}

void RateMeModule::RateApplication() {
  const std::string link = ConstSettings::GetApplicationMarketURL();
  // A link of fewer than two characters is taken as missing, and nothing is opened.
  if (link.size() < 2) return Log::Error("RateMeDialogue: package_name is empty");
  Log::Info("RateMeDialogue: open URL={}", link);
  Device::OpenLink(link);
}

Event<bool>& RateMeModule::OnCloseDialogue() { return state->close_dialogue; }
RateMeModule::DialogState RateMeModule::is_shown() { return state->is_shown; }
bool RateMeModule::positive() { return state->positive; }
void RateMeModule::set_positive(bool positive) { state->positive = positive; }
int RateMeModule::closed_val() { return state->closed_val; }
int RateMeModule::negative_val() { return state->negative_val; }
int RateMeModule::positive_val() { return state->positive_val; }

}  // namespace RateMePlugin
