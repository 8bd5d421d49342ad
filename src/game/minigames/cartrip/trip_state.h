#pragma once

#include "game/minigames/cartrip/voice_bank.h"

// The drive's state, which every part of the car trip reads: whether it runs, its points and coins, the missions'
// miss counters and done flags, and the narrator's current bank.
class c_MainScr final : public Component {
 public:
  static void Describe(Schema<c_MainScr>& schema);

  static Ref<c_MainScr> instance() { return *instance_; }
  // Closes the car trip: the results are cleared and the kept objects go.
  static bool& endGame() { return *endGame_; }

  // Takes the bank of the language chosen on the title screen.
  void f_setLang();
  // Clears the results; the dial and GameFinish stay.
  void f_endGame();
  // Everything that one drive counts, afresh, so that a second drive in the same run starts from nothing.
  void f_newTrip();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // The drive is over.
  bool GameFinish = false;
  bool gameStart = false;
  // A smoking car is on the road.
  bool smoked = false;
  int resultGame = 0, resultCoins = 0;
  // Misses of the overtaking car, the oncoming car, the rain and the smoking car; -1 when none runs.
  int chekWayMiss1 = -1, chekWayMiss2 = -1, chekWayMiss3 = -1, chekWayMiss4 = -1;
  // The same four missions are done and wait for their points.
  bool missComplet1 = false, missComplet2 = false, missComplet3 = false, missComplet4 = false;
  bool missCoins = false;
  // A coin row has a lane and waits to be laid out.
  bool coinsStart = false;
  // The title screen's play button may show.
  bool ob_b_bottons = true;
  // The dial's ticks.
  int time = 0;
  // The narrator's current bank.
  Ref<C_Lang> p_sound;

 private:
  bool IsInstance() const { return instance_->get() == this; }

  static inline Slot<Ref<c_MainScr>> instance_;
  static inline Slot<bool> endGame_;
};

// The language that the child picked, and whether a drive has begun since the title screen last showed the car's
// return.
class c_global final : public Component {
 public:
  static Ref<c_global> instance() { return *instance_; }

  // Writes "REKLAMA" at most once in 90 s; no advert is shown.
  void f_showReklama();
  void f_soundInvoke();

  void OnCreated() override;
  void OnFirstFrame() override;

  // The bank of the device's language.
  Ref<C_Lang> p_sound;
  bool endGame = false;
  bool timer_flag = false;
  // "langEn", "langFr", "langSp", "langPt" or "langRus".
  std::string str_lang;
  // The child has picked a language.
  bool b_lang = false;

 private:
  Steps timerFlag();
  bool IsInstance() const { return instance_->get() == this; }

  static inline Slot<Ref<c_global>> instance_;
};

// Keeps its object across scenes until the car trip is closed. A second copy, from a scene entered again, goes.
class c_allive final : public Component {
 public:
  static void Describe(Schema<c_allive>& schema) { schema.ExecutionOrder(-100); }

  void OnCreated() override;
  void OnFrame() override;

 private:
  bool kept_ = false;
};

// The tag of each language flag, in the order of C_Enums::me_Local.
std::string_view LanguageTag(C_Enums::me_Local language);
std::optional<C_Enums::me_Local> LanguageOfTag(std::string_view tag);
