#pragma once

#include "game/minigames/volleyball/game/ball.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace Assets::Scripts::Game::Ui {

// A button that switches a skill on for a side's next shot over the net, and then cools down before it can again.
class UiSkillButton final : public Component {
 public:
  static void Describe(Schema<UiSkillButton>& schema);

  // Every skill button, in the order made.
  static std::vector<Ref<UiSkillButton>>& Buttons() { return *buttons_; }
  // Switches off the button of that side and skill, and starts its cooldown again.
  static void ResetSkill(int player, Ball::Efects efect);

  // The click: switches the skill on or off, once the button has cooled down.
  void Enable();
  void Reset();

  bool selectable() const { return _isSelecteble; }
  bool active() const { return _isActive; }
  Ball::Efects efect() const { return Efect; }
  int side() const { return Player; }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Steps Cooldown();
  void StopGlow();

  Ref<UiImage> SkillImage;
  Ref<UiButton> SkillButton;
  // Circles the button while the skill is on.
  Ref<SceneObject> ParticleSystem;
  Ball::Efects Efect = Ball::Efects::Power;
  // 1 for the family; any other number for the dolphins.
  int Player = 1;
  float _time = 5;
  bool _isSelecteble = false, _isActive = false;
  Tween _sequence;

  static inline Slot<std::vector<Ref<UiSkillButton>>> buttons_;
};

}  // namespace Assets::Scripts::Game::Ui
