/*
 * Finds the narrator's clips by language and number, and plays them in one of two ways.
 * C_Lang::Say puts a single line on the source its caller gives; C_Sound's quiz calls put lines of
 * the current bank in ml_audioPull, and PlayPull speaks them in turn on audioAction. f_ChangeLang
 * has to pick a bank before the quiz calls, which otherwise find no lines. A missing bank or line
 * is logged and skipped. C_SoundController keeps a separate language code in the preferences and
 * shares no state with the rest.
 */
#include "game/minigames/cartrip/voice_bank.h"

#include <map>

#include "engine/storage/preferences.h"

namespace {

// Between the end of a queue and the next.
constexpr float kQueuePause = 1;

}  // namespace

void C_Lang::Describe(Schema<C_Lang>& schema) {
  schema.Field("m_lang", &C_Lang::m_lang);
  schema.Field("ml_actionMissVelora", &C_Lang::ml_actionMissVelora);
  schema.Field("ml_actionZunna", &C_Lang::ml_actionZunna);
  schema.Field("firstOncomingCar", &C_Lang::firstOncomingCar);
  schema.Field("firstSmokingCar", &C_Lang::firstSmokingCar);
  schema.Action("f_Click", &C_Lang::f_Click);
}

Ref<SoundClip> C_Lang::Line(const Ref<C_Lang>& bank, int index) {
  if (!bank) {
    Log::Warning("The car trip has no narrator for this language; line {} is not said", index);
    return {};
  }
  const std::vector<Ref<SoundClip>>& lines = bank->ml_actionMissVelora;
  // Numbers start at 0: a bank of 20 lines accepts 0 to 19, and an empty place in the list counts
  // as missing.
  if (index < 0 || index >= static_cast<int>(lines.size()) || !lines[index]) {
    Log::Warning("The narrator of {} has no line {}", EnumName(bank->m_lang), index);
    return {};
  }
  return lines[index];
}

bool C_Lang::Give(const Ref<SoundSource>& source, const Ref<C_Lang>& bank, int index) {
  const Ref<SoundClip> line = Line(bank, index);
  if (!line || !source) return false;
  source->set_clip(line);
  return true;
}

void C_Lang::Say(const Ref<SoundSource>& source, const Ref<C_Lang>& bank, int index) {
  if (Give(source, bank, index)) source->Play();
}

void C_Lang::f_Click() {
  // Only C_Sound's current bank changes; c_MainScr::p_sound, which c_First::Play reads, stays as
  // it was.
  if (const Ref<C_Sound> sound = C_Sound::instance()) std::ignore = sound->f_ChangeLang(m_lang);
}

void C_Sound::Describe(Schema<C_Sound>& schema) {
  schema.Field("ml_lang", &C_Sound::ml_lang);
  schema.Field("audioAction", &C_Sound::audioAction);
  schema.Field("audioAction2", &C_Sound::audioAction2);
  schema.Field("audioGame", &C_Sound::audioGame);
  schema.Field("ml_audioAct2", &C_Sound::ml_audioAct2);
  schema.Field("ml_audioGame", &C_Sound::ml_audioGame);
  schema.Field("soundButtonRenderer", &C_Sound::soundButtonRenderer);
  schema.Field("m_vkl", &C_Sound::m_vkl);
  schema.Field("m_vikl", &C_Sound::m_vikl);
  schema.Action("f_ChangeSound", &C_Sound::f_ChangeSound);
  schema.Action("f_StopSound", &C_Sound::f_StopSound);
  schema.Action("f_Game1_Start", &C_Sound::f_Game1_Start);
  schema.Action("f_Game2_Start", &C_Sound::f_Game2_Start);
  schema.Action("f_Game3_Start", &C_Sound::f_Game3_Start);
  schema.Action("f_Game4_Start", &C_Sound::f_Game4_Start);
  schema.Action("f_Game5_Start", &C_Sound::f_Game5_Start);
  schema.Action("f_Game3Choice", &C_Sound::f_Game3Choice);
  schema.Action("f_RightAnswer", &C_Sound::f_RightAnswer);
  schema.Action("f_WrongAnswer", &C_Sound::f_WrongAnswer);
  schema.Action("f_Game4Choice", &C_Sound::f_Game4Choice);
}

void C_Sound::OnCreated() {
  // A bank kept from an earlier trip stays the one in use.
  if (!*instance_) *instance_ = this;
}

C_Enums::me_Local C_Sound::f_GetLang() {
  using enum C_Enums::me_Local;
  switch (Device::language()) {
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Belarusian:
      return RUS;
    case SystemLanguage::French:
      return FRA;
    case SystemLanguage::Portuguese:
      return PORT;
    case SystemLanguage::Spanish:
      return ISP;
    default:
      return ENG;
  }
}

Ref<C_Lang> C_Sound::f_ChangeLang(C_Enums::me_Local lang) {
  // Emptied first, so a language without a bank leaves none current instead of the one before. Of
  // two banks with the same language, the first in ml_lang wins.
  m_currentLang = nullptr;
  for (const Ref<C_Lang>& bank : ml_lang) {
    if (bank && bank->m_lang == lang) {
      m_currentLang = bank;
      break;
    }
  }
  return m_currentLang;
}

void C_Sound::f_PlayA2(int i) {
  // With the sound off or a number outside the list, nothing plays and nothing is logged.
  if (!m_soundOn || !audioAction2 || i < 0 || i >= static_cast<int>(ml_audioAct2.size())) return;
  audioAction2->Play(ml_audioAct2[i]);
}

void C_Sound::f_PlayAG(int i) {
  if (!m_soundOn || !audioGame || i < 0 || i >= static_cast<int>(ml_audioGame.size())) return;
  audioGame->Play(ml_audioGame[i]);
}

// Only audioGame reacts at once. A queue that already plays goes on to its end, since PlayPull
// reads m_soundOn just as it begins.
void C_Sound::f_ChangeSound() {
  m_soundOn = !m_soundOn;
  if (soundButtonRenderer) soundButtonRenderer->set_sprite(m_soundOn ? m_vkl : m_vikl);
  if (!audioGame) return;
  if (m_soundOn) {
    audioGame->Play();
  } else {
    audioGame->Pause();
  }
}

void C_Sound::f_StopSound() {
  // The player works from its own copy of the queue, so clearing the queue alone would not keep it
  // from the next clip.
  Stop("PlayPull");
  if (audioAction) audioAction->Stop();
  ml_audioPull.clear();
}

void C_Sound::Queue(const std::vector<Ref<SoundClip>>& list, int index) {
  // Empty clips are kept out here, which lets PlayPull ask for a clip's length without a test.
  if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) {
    ml_audioPull.push_back(list[index]);
  } else {
    Log::Warning("The quiz has no line {}", index);
  }
}

void C_Sound::StartQueue() { Start("PlayPull", PlayPull()); }

namespace {

const std::vector<Ref<SoundClip>>& Narrator(const Ref<C_Lang>& bank) {
  // Static, so that the reference returned for a missing bank stays valid.
  static const std::vector<Ref<SoundClip>> none;
  return bank ? bank->ml_actionMissVelora : none;
}

}  // namespace

void C_Sound::Announce(int line) {
  f_StopSound();
  Queue(Narrator(m_currentLang), line);
  StartQueue();
}

void C_Sound::f_Game1_Start() { Announce(Random::Int(0, 3)); }

void C_Sound::f_Game2_Start() { Announce(Random::Int(10, 12)); }

void C_Sound::f_Game3_Start() { Announce(Random::Int(12, 15)); }

void C_Sound::f_Game4_Start() { Announce(Random::Int(15, 17)); }

void C_Sound::f_Game5_Start() { Announce(19); }

void C_Sound::f_Game3Choice() {
  f_StopSound();
  static const std::vector<Ref<SoundClip>> none;
  const std::vector<Ref<SoundClip>>& girl = m_currentLang ? m_currentLang->ml_actionZunna : none;
  Queue(girl, 3);
  Queue(girl, Random::Int(4, 6));
  StartQueue();
}

// Unlike Announce, this stops nothing first: its lines join whatever the queue still holds.
void C_Sound::f_RightAnswer() {
  Queue(Narrator(m_currentLang), Random::Int(3, 8));
  Queue(Narrator(m_currentLang), 8);
  StartQueue();
}

void C_Sound::f_WrongAnswer() {
  Queue(Narrator(m_currentLang), Random::Int(17, 19));
  StartQueue();
}

Steps C_Sound::PlayPull() {
  if (m_soundOn && audioAction) {
    // A copy, since a second player may add to the queue meanwhile.
    const std::vector<Ref<SoundClip>> queue = ml_audioPull;
    for (const Ref<SoundClip>& clip : queue) {
      audioAction->Play(clip);
      // Waiting out the clip's length keeps the next one from cutting in. With clips of 2 s and 3
      // s and the pause, the queue is emptied after 6 s; with the sound off, after 1 s.
      co_await Seconds(clip->length());
    }
  }
  co_await Seconds(kQueuePause);
  ml_audioPull.clear();
}

void C_SoundController::f_Init() {
  // The device's language is read only on the first start; later starts use the saved code, even
  // if the device's language has changed.
  if (!Preferences::Has("FirstStart")) {
    *_lang = f_LangSufix();
    Preferences::SetInt("FirstStart", 1);
    Preferences::SetString("Lang", *_lang);
  } else {
    *_lang = Preferences::GetString("Lang");
  }
}

std::string C_SoundController::f_LangSufix() { return f_ConvertEnumToString(Device::language()); }

// The codes must match the keys in f_ConvertStringToEnum. Ukrainian and Belarusian become "en"
// here, while C_Sound::f_GetLang gives them Russian.
std::string C_SoundController::f_ConvertEnumToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::French:
      return "fr";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Russian:
      return "ru";
    case SystemLanguage::Spanish:
      return "sp";
    default:
      return "en";
  }
}

C_SoundController::Language C_SoundController::f_ConvertStringToEnum() {
  static const std::map<std::string, Language, std::less<>> kCodes{
      {"en", Language::English}, {"ru", Language::Russian},    {"sp", Language::Spanish},
      {"de", Language::German},  {"pt", Language::Portuguese}, {"fr", Language::French}};
  const auto found = kCodes.find(*_lang);
  // A code outside the table gives English, the same fallback as in f_ConvertEnumToString.
  return found == kCodes.end() ? Language::English : found->second;
}
