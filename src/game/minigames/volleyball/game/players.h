#pragma once

#include <vector>

#include "game/minigames/volleyball/game/ball.h"

namespace engine {
class Skeleton;
}

namespace Assets::Scripts::Game {

enum class Logic { Player, Computer };
enum class PlayerState { Active, NonActive };
// How the next catch decides between a pass and a shot over the net; Nan until it is drawn.
enum class HoaxType { Infinity, Noninfinity, Nan };

// A player of the match: a member of the family, whom the child taps, or a dolphin, who plays by itself. This holds
// the rules of a rally: who catches, who passes, who sends the ball over the net, and what a miss does.
class Player : public Component, public All::Abstract::Interfaces::ISelectable {
 public:
  static void Describe(Schema<Player>& schema);

  Logic logic = Logic::Player;
  PlayerState State = PlayerState::NonActive;
  // It takes the ball: drawn ahead for the receiver of a pass, set by a catch.
  bool IsHoax = false;
  // Where the ball reaches it, and where the ball lands when it misses.
  Ref<SceneObject> TargetPos, FallPos;
  // The family's marker while tapped, or a dolphin's splash.
  Ref<Animator> _effect;
  std::vector<Ball::Efects> Efects;

  // Ready to catch. A computer player never is.
  bool RedyGo() const { return _redyGo; }
  void set_RedyGo(bool ready);

  // Every player, in the order made.
  static std::vector<Ref<Player>>& Players() { return *players_; }
  // Passes made inside the side that holds the ball since the last shot over the net.
  static int& Count() { return *count_; }
  static HoaxType& hoax_type() { return *hoax_type_; }
  // The receivers of the last shot over the net to each side.
  static Ref<Player>& last_target_dolphins() { return *last_target_dolphins_; }
  static Ref<Player>& last_target_family() { return *last_target_family_; }
  // The ball that this player missed has landed.
  static inline StaticEvent<Ref<Player>> OnBallFall;

  virtual bool IsFamily() const = 0;

  virtual void Hoax(Ball& ball) = 0;
  virtual void ComputerLogica() {}
  void Select() override = 0;
  void UnSelect() override = 0;
  virtual void PlayCatchAnim() = 0;
  virtual void BallSelect() = 0;
  virtual void CatchBall(Ball& ball, std::vector<Ball::Efects> efects);
  virtual void BallFall(Ball& ball);
  virtual void ResetSkills() = 0;

  // The shot over the net, to the other side.
  void BallToEnemy(Ball& ball);
  void AddSkills(const std::vector<Ball::Efects>& skills);
  void RemoveSkills(const std::vector<Ball::Efects>& skills);

  void OnDestroyed() override;

 protected:
  // A pass to another of `side`, unless too many have been made: then the shot over the net.
  void PassWithin(Ball& ball, const std::vector<Ref<Player>>& side, float& chance);

  bool _redyGo = false;

 private:
  static inline Slot<std::vector<Ref<Player>>> players_;
  static inline Slot<int> count_;
  static inline Slot<HoaxType> hoax_type_{HoaxType::Nan};
  static inline Slot<Ref<Player>> last_target_dolphins_, last_target_family_;
};

// A member of the family, played by the child.
class ZunasFamilyMember final : public Player {
 public:
  static void Describe(Schema<ZunasFamilyMember>& schema);

  static std::vector<Ref<Player>>& members() { return *members_; }
  // Each member of the side gets the skill; Power also readies every one.
  static void AddSkill(Ball::Efects skill);
  static void RemoveSkill(Ball::Efects skill);

  bool IsFamily() const override { return true; }
  void Hoax(Ball& ball) override;
  void Select() override;
  void UnSelect() override;
  void PlayCatchAnim() override;
  void BallSelect() override;
  void CatchBall(Ball& ball, std::vector<Ball::Efects> efects) override;
  void BallFall(Ball& ball) override;
  void ResetSkills() override;

  // The marker shown while it is tapped.
  void ShowMarker(bool shown);
  // The ring at its feet while a shot flies to it, so that the child sees whom to tap.
  void ShowAim(bool shown);
  bool aimed() const;
  // An animation event: no longer ready, and the marker goes.
  void f_EffectDeActivate();
  Ref<Skeleton> skeleton() const { return _animator; }

  void OnCreated() override;

 private:
  void PlayOnce(std::string_view clip);

  Ref<Skeleton> _animator;
  Ref<Animator> schelk_effect;
  Ref<SceneObject> aim_;
  bool _lockCatchAnim = false;

  static inline Slot<std::vector<Ref<Player>>> members_;
};

// A dolphin, who plays by itself.
class DolphinsFamilyMember final : public Player {
 public:
  enum class AnimationState { Idle, Active, Catch, Fall };

  static void Describe(Schema<DolphinsFamilyMember>& schema);

  // The chance that a dolphin catches a ball that reaches it.
  static float& Probability() { return *probability_; }
  static std::vector<Ref<Player>>& members() { return *members_; }
  static void AddSkill(Ball::Efects skill);
  static void RemoveSkill(Ball::Efects skill);

  bool IsFamily() const override { return false; }
  void Hoax(Ball& ball) override;
  void ComputerLogica() override;
  void Select() override { BallSelect(); }
  void UnSelect() override;
  void PlayCatchAnim() override {}
  void BallSelect() override;
  void CatchBall(Ball& ball, std::vector<Ball::Efects> efects) override;
  void BallFall(Ball& ball) override;
  void ResetSkills() override;

  Ref<Animator> animator() const { return _animator; }

  void OnCreated() override;

 private:
  Steps TimedSkills();
  void Play(AnimationState state);

  Ref<Animator> _animator, schelk_effect;

  static inline Slot<float> probability_{0.95f};
  static inline Slot<std::vector<Ref<Player>>> members_;
};

}  // namespace Assets::Scripts::Game
