/*
 * Runs the skill buttons through a cycle of cooling down, waiting for a click, and being switched
 * on or off. Each button enters itself in a shared list when it is created, which lets ResetSkill
 * find it by side and skill without a reference to it. Reset begins the cooldown, and Enable does
 * nothing until the first cooldown has ended. Enable then adds the skill to the family or the
 * dolphins, or takes it away again, and keeps the circling particles in step.
 */
#include "game/minigames/volleyball/game/skills.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/minigames/volleyball/game/players.h"

namespace Assets::Scripts::Game::Ui {

namespace {

constexpr float kGlowX = 79, kGlowY = 69, kGlowStepSeconds = 1;

}  // namespace

void UiSkillButton::Describe(Schema<UiSkillButton>& schema) {
  schema.Field("SkillImage", &UiSkillButton::SkillImage).Required();
  schema.Field("SkillButton", &UiSkillButton::SkillButton).Required();
  schema.Field("ParticleSystem", &UiSkillButton::ParticleSystem);
  schema.Field("Efect", &UiSkillButton::Efect);
  schema.Field("Player", &UiSkillButton::Player);
  schema.Field("time", &UiSkillButton::_time);
  schema.Action("Enable", &UiSkillButton::Enable);
}

void UiSkillButton::OnCreated() { Buttons().emplace_back(this); }

void UiSkillButton::OnDestroyed() { Buttons().clear(); }

void UiSkillButton::OnFirstFrame() { Reset(); }

void UiSkillButton::ResetSkill(int player, Ball::Efects efect) {
  for (const Ref<UiSkillButton>& button : Buttons()) {
    // Sides are compared as "1 or not 1", so players 2 and 3 both match a dolphins' button.
    if (!button || button->Efect != efect || (button->Player == 1) != (player == 1)) continue;
    button->Reset();
    button->_isActive = false;
    return;
  }
}

void UiSkillButton::Reset() {
  SkillButton->set_interactable(false);
  SkillImage->set_fill(0);
  // An earlier cooldown has to stop first, or two of them would write the fill in the same frames.
  Stop("Cooldown");
  Start("Cooldown", Cooldown());
  StopGlow();
}

Steps UiSkillButton::Cooldown() {
  const double start = Time::now();
  // With a time of 5, the fill is 0.4 two seconds after the start. A time of 0 skips the loop, so
  // nothing is divided by zero.
  while (Time::now() < start + _time) {
    SkillImage->set_fill(static_cast<float>((Time::now() - start) / _time));
    co_await NextFrame();
  }
  SkillImage->set_fill(1);
  _isSelecteble = true;
  SkillButton->set_interactable(true);
}

void UiSkillButton::StopGlow() {
  _sequence.Kill();
  if (ParticleSystem) ParticleSystem->set_active(false);
}

void UiSkillButton::Enable() {
  if (!_isSelecteble) return;
  _isActive = !_isActive;
  const bool family = Player == 1;
  if (!_isActive) {
    StopGlow();
    family ? ZunasFamilyMember::RemoveSkill(Efect) : DolphinsFamilyMember::RemoveSkill(Efect);
    return;
  }
  family ? ZunasFamilyMember::AddSkill(Efect) : DolphinsFamilyMember::AddSkill(Efect);
  if (!ParticleSystem) return;
  ParticleSystem->set_active(true);
  ParticleSystem->set_local_position(Vec2(-kGlowX, -kGlowY));
  // The particles start at the lower left corner and the fourth move brings them back there, so
  // the endless loop repeats without a jump. One round takes four seconds.
  const TweenSequence circle(ParticleSystem);
  for (const Vec2& corner :
       {Vec2(-kGlowX, kGlowY), Vec2(kGlowX, kGlowY), Vec2(kGlowX, -kGlowY), Vec2(-kGlowX, -kGlowY)}) {
    circle.Append(tween::MoveLocal(ParticleSystem, Vec3(corner, 0), kGlowStepSeconds).SetEase(Ease::Linear));
  }
  _sequence = circle.SetLoops(Tween::kEndless);
}

}  // namespace Assets::Scripts::Game::Ui
