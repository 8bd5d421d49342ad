#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/toolkit/records.h"

namespace engine {
class WorldText;
class Animator;
}  // namespace engine
class SoundTrack;

// The clouds that cover the view at the start, and part to both sides.
class C_CloudEffect final : public Component {
 public:
  static constexpr float kParted = 15, kPartSeconds = 2;

  void f_Start();
  void f_ReturnToStartPos();

  // When the first cloud is out of the way.
  Event<> OnComplete;

 private:
  std::vector<Vec3> _startPos;
};

// The countdown: a phrase a second, each shrinking away, paused while the pause panel is open.
class C_TextEffect final : public Component {
 public:
  static void Describe(Schema<C_TextEffect>& schema);

  static constexpr float kShrunk = 1.f / 15, kPhraseSeconds = 1;
  static constexpr std::string_view kVoice = "rstg";

  // Counts down `time` seconds.
  void f_Start(float time);
  // Holds the phrase, its shrinking and its voice.
  void set_paused(bool paused);
  bool isPause = false;

  Event<> OnComplete;

  void OnFirstFrame() override;

 private:
  Steps Countdown(float time);
  void Show(int phrase);
  void HoldVoice() const;

  std::vector<std::string> _phrazes;
  Vec3 _startScale{1};
  Ref<WorldText> text_;
  // The line that counts aloud, while it plays.
  Ref<SoundTrack> voice_;
};

// The crab on the beach: it wanders, and stops to cheer at every point.
class C_Krab final : public Component {
 public:
  static constexpr float kWalkSeconds = 2;
  static constexpr int kRestingRounds = 4;

  void f_KrabMove();
  void f_KrabGol();
  // An animation event at the end of each round of its poses.
  void EndAnim();

  void OnFirstFrame() override { f_KrabMove(); }

  static void Describe(Schema<C_Krab>& schema);

 private:
  int i = 0;
};

// A boat that sails to and fro along the horizon.
class C_Boat final : public Component {
 public:
  enum class Side { Right, Left };
  static constexpr int kFewestSeconds = 16, kMostSeconds = 23;

  static void Describe(Schema<C_Boat>& schema);

  void OnFirstFrame() override { Cross(); }

 private:
  void Cross();

  Side side = Side::Right;
  Bounders bounds;
};

// Brings the waves in one after another.
class C_WaveActivator final : public Component {
 public:
  static constexpr float kMostDelay = 0.3f;

  static void Describe(Schema<C_WaveActivator>& schema);

  void OnFirstFrame() override { Start(Activate()); }

 private:
  Steps Activate();

  std::vector<Ref<SceneObject>> _waves;
};
