#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/graphics/sprite_view.h"
#include "engine/prelude.h"

// Holds the car trip's enums; the component itself does nothing.
class C_Enums final : public Component {
 public:
  // The narrator's languages. ISP is Spanish.
  enum class me_Local { ENG, RUS, FRA, PORT, ISP };
};

// One language of the narrator: its clips, set in the scene.
class C_Lang final : public Component {
 public:
  static void Describe(Schema<C_Lang>& schema);

  // A line of the bank, or an empty clip, with a warning, when there is no bank or no such line. The trip goes on.
  static Ref<SoundClip> Line(const Ref<C_Lang>& bank, int index);
  // Gives the source that line, for later; a missing line leaves the source as it was. Whether it had one.
  static bool Give(const Ref<SoundSource>& source, const Ref<C_Lang>& bank, int index);
  // Gives the source that line and plays it; a missing line leaves the source as it was.
  static void Say(const Ref<SoundSource>& source, const Ref<C_Lang>& bank, int index);

  // Makes this bank the current one; for a language button.
  void f_Click();

  C_Enums::me_Local m_lang = C_Enums::me_Local::ENG;
  // The narrator's lines, by number.
  std::vector<Ref<SoundClip>> ml_actionMissVelora;
  // The girl's lines; only a quiz call speaks them.
  std::vector<Ref<SoundClip>> ml_actionZunna;
  // What the trip's scene first gives the oncoming car's and the smoking car's sources.
  Ref<SoundClip> firstOncomingCar, firstSmokingCar;
};

// The narrator's voice bank: picks a language's clips and plays queued lines.
class C_Sound final : public Component {
 public:
  static void Describe(Schema<C_Sound>& schema);

  static Ref<C_Sound> instance() { return *instance_; }
  // The language of the device: Ukrainian and Belarusian speak Russian, anything unknown English.
  static C_Enums::me_Local f_GetLang();

  // The first bank of that language, which also becomes the current one; none when there is no such bank.
  Ref<C_Lang> f_ChangeLang(C_Enums::me_Local lang);
  void f_PlayA2(int i);
  void f_PlayAG(int i);
  void f_ChangeSound();
  void f_StopSound();

  // Quiz calls, for binding to buttons: each queues lines of the current bank and plays them.
  void f_Game1_Start();
  void f_Game2_Start();
  void f_Game3_Start();
  void f_Game4_Start();
  void f_Game5_Start();
  void f_Game3Choice();
  void f_RightAnswer();
  void f_WrongAnswer();
  void f_Game4Choice() {}

  void OnCreated() override;

  std::vector<Ref<C_Lang>> ml_lang;
  Ref<C_Lang> m_currentLang;
  // The queued lines' source, a second line source, and the game's own.
  Ref<SoundSource> audioAction, audioAction2, audioGame;
  bool m_soundOn = true;
  std::vector<Ref<SoundClip>> ml_audioPull, ml_audioAct2, ml_audioGame;
  // The sound button's picture, and its sprites for on and off.
  Ref<SpriteView> soundButtonRenderer;
  Sprite m_vkl, m_vikl;

 private:
  Steps PlayPull();
  void Queue(std::vector<Ref<SoundClip>> const& list, int index);
  // Stops what plays, then says the narrator's line that starts a mission.
  void Announce(int line);
  void StartQueue();

  static inline Slot<Ref<C_Sound>> instance_;
};

// The language of an older menu, kept in the preferences; nothing calls it.
class C_SoundController final : public Component {
 public:
  enum class Language { English, Russian, Spanish, German, Portuguese, French };

  static inline Slot<std::string> _lang;

  static void f_Init();
  static std::string f_LangSufix();
  static std::string f_ConvertEnumToString(SystemLanguage language);
  static Language f_ConvertStringToEnum();
  static void f_PlaySound(std::string_view) {}
  static void f_PlaySoundLang(std::string_view) {}
};

// An empty component that a scene may carry.
class C_MelodyController final : public Component {};
