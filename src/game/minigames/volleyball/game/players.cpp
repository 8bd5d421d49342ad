/*
 * Runs the rally: when the ball arrives, the receiver's CatchBall leads to a miss, a pass to a
 * teammate or a shot over the net, and the last two start a Flight that ends in the next
 * CatchBall. A family member needs to be ready, by a tap or the power skill, while a dolphin draws
 * against a chance; Player::CatchBall then picks between pass and shot. The rosters, pass count,
 * pass mode and return chance are static and shared by the players, and BallToEnemy resets the
 * count and mode for the other side.
 */
#include "game/minigames/volleyball/game/players.h"

#include "engine/animation/skeleton.h"
#include "engine/storage/preferences.h"
#include "game/minigames/volleyball/game/skills.h"
#include "game/minigames/volleyball/game/tutorial.h"
#include "game/minigames/volleyball/game/volleyball_controller.h"
#include "game/minigames/volleyball/kit/cross_settings.h"
#include "game/minigames/volleyball/kit/eliminate_random.h"
#include "game/minigames/volleyball/kit/feature.h"
#include "game/minigames/volleyball/menu/menu_controller.h"
#include "game/shell/sound_effects_controller.h"

namespace Assets::Scripts::Game {

namespace {

using All::Feature;
using All::CrossSetings::MenuSetings;

constexpr int kMostPasses = 2;
constexpr float kIdleAfterUnselect = 1;
constexpr float kPassChance = 0.995f, kReturnChance = 0.85f, kEasyReturnChance = 0.55f;
constexpr std::array kPowerDue{5.f, 10.f}, kHideDue{3.f, 6.f};

// Appends a random number to the set's name, so the sounds of a set must be named alike and
// numbered from 1.
std::string AnyOf(std::string_view set) { return fmt::format("{}{}", set, Random::Int(1, 4)); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool Has(const std::vector<Ball::Efects>& skills, Ball::Efects skill) { return std::ranges::count(skills, skill) > 0; }

// A skill comes to, or leaves, every member of a team at once; the power one also readies them for it.
void ShareSkill(const std::vector<Ref<Player>>& team, Ball::Efects skill, bool given) {
  for (const Ref<Player>& each : team) {
    if (!each) continue;
    given ? each->AddSkills({skill}) : each->RemoveSkills({skill});
    // Computer players ignore this, as set_RedyGo leaves them unready.
    if (skill == Ball::Efects::Power) each->set_RedyGo(given);
  }
}

}  // namespace

// Player

void Player::Describe(Schema<Player>& schema) {
  schema.Field("TargetPos", &Player::TargetPos).Required();
  schema.Field("FallPos", &Player::FallPos).Required();
  schema.Field("effect", &Player::_effect);
}

void Player::set_RedyGo(bool ready) {
  if (logic != Logic::Computer) _redyGo = ready;
}

void Player::OnDestroyed() {
  // The first player destroyed empties the rosters of both sides, so a single player cannot be
  // taken out in mid-match without losing the others.
  Players().clear();
  ZunasFamilyMember::members().clear();
  DolphinsFamilyMember::members().clear();
  Count() = 0;
}

void Player::AddSkills(const std::vector<Ball::Efects>& skills) {
  for (const Ball::Efects skill : skills) {
    // A skill is held at most once, so the timed gifts may repeat without piling up.
    if (!Has(Efects, skill)) Efects.push_back(skill);
  }
}

void Player::RemoveSkills(const std::vector<Ball::Efects>& skills) {
  for (const Ball::Efects skill : skills) std::erase(Efects, skill);
}

// Expects IsHoax to be settled by the side's own override. A miss goes to the virtual BallFall, so
// that the side's animation plays too.
void Player::CatchBall(Ball& ball, std::vector<Ball::Efects> /*efects*/) {
  Log::Info("CatchBall");
  Log::Info("{}  {}", TrueFalse(IsHoax), TrueFalse(MenuSetings::UnderFour));
  if (!IsHoax) {
    BallFall(ball);
  } else {
    if (const Ref<Animator> rig = ball.animator()) rig->Play("rebound");
    // A ready player shoots at once under UnderFour or in Infinity mode. Outside Infinity a random
    // draw can also send the ball over; this is the only way for a computer dolphin, which is
    // never ready, apart from PassWithin giving up on a pass.
    const bool over = (MenuSetings::UnderFour && _redyGo) || (hoax_type() == HoaxType::Infinity && _redyGo) ||
                      (hoax_type() != HoaxType::Infinity && Random::Int(0, 4) == 0);
    if (!over) {
      Hoax(ball);
      // Leaves before the reset at the end, so that the mode drawn at the first catch lasts
      // through the passes that follow.
      return;
    }
    IsHoax = false;
    BallToEnemy(ball);
  }
  hoax_type() = HoaxType::Nan;
}

void Player::BallFall(Ball& ball) {
  // The event fires when the fall has ended, not at the moment of the miss.
  ball.Fall(FallPos->position(), {this, [this] { OnBallFall(Ref<Player>(this)); }});
}

// Ends this side's turn and picks a receiver from the other. If that side has no players, the
// count and mode are already reset but no flight starts.
void Player::BallToEnemy(Ball& ball) {
  UnSelect();
  Count() = 0;
  hoax_type() = HoaxType::Nan;

  std::vector<Ref<Player>> receivers;
  for (const Ref<Player>& each : Players()) {
    if (each && each->IsFamily() != IsFamily()) receivers.push_back(each);
  }
  // Each side has its own last receiver, which goes into the draw and is then replaced by the new
  // one.
  Ref<Player>& last = IsFamily() ? last_target_dolphins() : last_target_family();
  const Ref<Player> target = C_ElimnateRandom<Ref<Player>>::f_EliminatingRandom(last, receivers);
  if (!target) return;
  last = target;
  // Every dolphin shot draws its trail, while a family shot does so only if the shooter holds the
  // Tracker skill.
  if (!IsFamily()) AddSkills({Ball::Efects::Tracker});

  // Cleared before Flight, which would otherwise select the receiver by itself. Whether it takes
  // the ball is settled on arrival.
  target->IsHoax = false;
  // The flight gets its own copy of the skills, so the reset below does not touch it.
  ball.Flight(target, Efects);
  if (const Ref<ZunasFamilyMember> member = target.As<ZunasFamilyMember>()) member->ShowAim(true);
  for (const Ref<Player>& each : Players()) {
    // Readiness from before this shot does not count for it: the family has to be tapped, or given
    // Power, anew.
    if (each) each->set_RedyGo(false);
  }
  // The whole side loses its skills, not just the shooter, because they were shared out to the
  // whole side.
  for (const Ref<Player>& each : IsFamily() ? ZunasFamilyMember::members() : DolphinsFamilyMember::members()) {
    if (each) each->ResetSkills();
  }

  const Ref<VolleyballController> controller = VolleyballController::Instance();
  if (!controller) return;
  // A stored firstHit of 1 switches the hint off before the check below can show it.
  if (Preferences::GetInt("firstHit") == 1) controller->isFirsHit = false;
  if (controller->isFirsHit && controller->tutor()) controller->tutor()->f_ActiveTutor(target);
}

// The reference lets the caller keep the raised chance: dolphins pass in their shared Probability,
// so it stays raised for later catches, while the family passes a local that is dropped.
void Player::PassWithin(Ball& ball, const std::vector<Ref<Player>>& side, float& chance) {
  std::vector<Ref<Player>> others;
  for (const Ref<Player>& each : side) {
    if (each && each.get() != this) others.push_back(each);
  }
  const Ref<Player> member = Feature::Some(others);
  if (!member) return BallToEnemy(ball);
  Log::Info("Hoax {}", member->name());
  // Moves the claim to the ball from the passer to the receiver.
  IsHoax = false;
  ++Count();
  // With the family's chance of 1 the receiver is practically always marked, but still has to be
  // ready on arrival. For a dolphin this draw only decides whether it is selected ahead; its
  // CatchBall draws again.
  member->IsHoax = Random::Float(0, 1) < chance;
  if (member->IsHoax) member->State = PlayerState::Active;
  // The pass just chosen is already counted: two go through, and the third raises the count to 3
  // and becomes a shot over the net.
  if (MenuSetings::UnderFour && Count() > kMostPasses) {
    BallToEnemy(ball);
    return;
  }
  ball.Flight(member, {});
  // Raised only once a pass is on its way, so a first draw at 0.85 is followed by one at 0.995
  // when that pass is caught.
  chance = kPassChance;
}

// ZunasFamilyMember

void ZunasFamilyMember::Describe(Schema<ZunasFamilyMember>& schema) {
  schema.Inherit<Player>();
  schema.Field("animator", &ZunasFamilyMember::_animator).Required();
  schema.Field("schelk_effect", &ZunasFamilyMember::schelk_effect);
  schema.Field("aim", &ZunasFamilyMember::aim_);
}

void ZunasFamilyMember::OnCreated() {
  logic = Logic::Player;
  Players().emplace_back(this);
  members().emplace_back(this);
  _animator->SetClip(0, "Idle_0", true);
}

void ZunasFamilyMember::AddSkill(Ball::Efects skill) { ShareSkill(members(), skill, true); }

void ZunasFamilyMember::RemoveSkill(Ball::Efects skill) { ShareSkill(members(), skill, false); }

void ZunasFamilyMember::ShowMarker(bool shown) {
  if (_effect) _effect->object().set_active(shown);
}

void ZunasFamilyMember::ShowAim(bool shown) {
  if (aim_) aim_->set_active(shown);
}

bool ZunasFamilyMember::aimed() const { return aim_ && aim_->active(); }

void ZunasFamilyMember::f_EffectDeActivate() {
  _redyGo = false;
  ShowMarker(false);
}

void ZunasFamilyMember::PlayOnce(std::string_view clip) {
  _animator->SetClip(0, clip, false);
  _animator->QueueClip(0, "MapIdle1", false);
}

void ZunasFamilyMember::Select() {
  const Ref<VolleyballController> controller = VolleyballController::Instance();
  if (controller && controller->tutor() && controller->tutor()->object().active())
    controller->tutor()->f_DeActiveTutor();
  ShowMarker(true);
  ShowAim(false);
  _redyGo = true;
  BallSelect();
}

// Keeps at most one member active by unselecting the others. It does not make the member ready, so
// a pass receiver that Flight selects still needs a tap.
void ZunasFamilyMember::BallSelect() {
  for (const Ref<Player>& each : members()) {
    if (each && each.get() != this && each->State == PlayerState::Active) each->UnSelect();
  }
  State = PlayerState::Active;
}

void ZunasFamilyMember::UnSelect() {
  ShowMarker(false);
  // BallToEnemy comes here just after the catch clip has begun; going idle at once would cut it
  // off.
  Feature::Invoke(kIdleAfterUnselect, {this, [this] { _animator->SetClip(0, "MapIdle1", true); }});
  State = PlayerState::NonActive;
}

void ZunasFamilyMember::PlayCatchAnim() {
  // Called on each update while the ball is near, so the lock lets the clip start once; CatchBall
  // opens it again.
  if (_lockCatchAnim) return;
  _animator->SetClip(0, "Volleyball", false);
  _animator->QueueClip(0, "MapIdle1", true);
  _lockCatchAnim = true;
}

void ZunasFamilyMember::CatchBall(Ball& ball, std::vector<Ball::Efects> efects) {
  // Set anew at each family catch or miss, which undoes the 0.995 left behind by passes between
  // dolphins.
  DolphinsFamilyMember::Probability() = Menu::MenuController::isEasy() ? kEasyReturnChance : kReturnChance;
  // The clip is started here only if the approach has not already done so; starting it twice would
  // make it jump back.
  if (!_lockCatchAnim) PlayOnce("Volleyball");
  _lockCatchAnim = false;
  ShowAim(false);
  if (_redyGo) {
    if (schelk_effect) schelk_effect->Play("schelk_effect");
    SoundEffectsController::Play_By_Name(AnyOf("bru"));
    // Nan means the first catch of this turn: the mode is drawn and IsHoax is set, since
    // BallToEnemy cleared it. Later catches in the turn keep both as the pass left them.
    if (hoax_type() == HoaxType::Nan) {
      hoax_type() = Random::Int(0, 2) == 0 ? HoaxType::Infinity : HoaxType::Noninfinity;
      IsHoax = true;
    }
    VolleyballController::_whoSubmit() = this;
    Player::CatchBall(ball, std::move(efects));
    return;
  }
  // Not ready, so the ball drops without going through Player::CatchBall, and the last player to
  // handle it celebrates if there is one.
  BallFall(ball);
  const Ref<Player> shooter = VolleyballController::_whoSubmit();
  if (!shooter) return;
  if (shooter->object().child_count() > 0) {
    if (const Ref<Animator> rig = shooter->object().child(0).Get<Animator>()) rig->Play("прыжок");
  }
  SoundEffectsController::StopAnd_Play_By_Name_Once(AnyOf("delw"));
  SoundEffectsController::Play_By_Name("missball");
}

void ZunasFamilyMember::BallFall(Ball& ball) {
  PlayOnce("Sad");
  Player::BallFall(ball);
}

void ZunasFamilyMember::Hoax(Ball& ball) {
  float chance = 1;
  PassWithin(ball, members(), chance);
}

void ZunasFamilyMember::ResetSkills() {
  for (const Ball::Efects skill : Efects) Ui::UiSkillButton::ResetSkill(1, skill);
  Efects.clear();
}

// DolphinsFamilyMember

void DolphinsFamilyMember::Describe(Schema<DolphinsFamilyMember>& schema) {
  schema.Inherit<Player>();
  schema.Field("animator", &DolphinsFamilyMember::_animator).Required();
  schema.Field("schelk_effect", &DolphinsFamilyMember::schelk_effect);
}

// Logic has to be set before ComputerLogica, which starts the timers only for a computer player.
void DolphinsFamilyMember::OnCreated() {
  logic = MenuSetings::IsSingle ? Logic::Computer : Logic::Player;
  Players().emplace_back(this);
  ComputerLogica();
  members().emplace_back(this);
}

void DolphinsFamilyMember::AddSkill(Ball::Efects skill) { ShareSkill(members(), skill, true); }

void DolphinsFamilyMember::RemoveSkill(Ball::Efects skill) { ShareSkill(members(), skill, false); }

void DolphinsFamilyMember::ComputerLogica() {
  if (logic == Logic::Computer) Start(TimedSkills());
}

Steps DolphinsFamilyMember::TimedSkills() {
  // The first due times are drawn before the loop, so no skill comes at once: Power takes at least
  // 5 seconds and Hide at least 3. Each computer dolphin runs its own timers, yet each gift goes
  // to the whole team.
  double power_due = Time::now() + Random::Float(kPowerDue[0], kPowerDue[1]);
  double hide_due = Time::now() + Random::Float(kHideDue[0], kHideDue[1]);
  for (;;) {
    if (Time::now() >= power_due) {
      AddSkill(Ball::Efects::Power);
      power_due = Time::now() + Random::Float(kPowerDue[0], kPowerDue[1]);
    }
    if (Time::now() >= hide_due) {
      AddSkill(Ball::Efects::Hide);
      hide_due = Time::now() + Random::Float(kHideDue[0], kHideDue[1]);
    }
    co_await NextFrame();
  }
}

// The enumerator's name is the animation's name, so renaming one requires the same change in the
// animator.
void DolphinsFamilyMember::Play(AnimationState state) { _animator->Play(std::string(EnumName(state))); }

void DolphinsFamilyMember::BallSelect() {
  Play(AnimationState::Active);
  State = PlayerState::Active;
}

void DolphinsFamilyMember::UnSelect() {
  Play(AnimationState::Idle);
  State = PlayerState::NonActive;
}

void DolphinsFamilyMember::CatchBall(Ball& ball, std::vector<Ball::Efects> efects) {
  Log::Info("override void CatchBall");
  if (_effect) _effect->Play("волны");
  Play(AnimationState::Catch);
  // Replaces whatever PassWithin drew for this dolphin; this draw decides.
  IsHoax = Random::Float(0, 1) < Probability();
  Log::Info("IsHoax =={}", TrueFalse(IsHoax));
  if (IsHoax) {
    State = PlayerState::Active;
    if (schelk_effect) schelk_effect->Play("schelk_effect");
    SoundEffectsController::StopAnd_Play_By_Name_Once(AnyOf("del"));
  } else if (const Ref<Player> shooter = VolleyballController::_whoSubmit()) {
    // Only a last handler with a skeleton below it cheers; others are passed over.
    if (const Ref<Skeleton> rig = shooter->object().GetBelow<Skeleton>()) {
      rig->SetClip(0, "Happy", false);
      rig->QueueClip(0, "MapIdle1", false);
    }
  }
  Player::CatchBall(ball, std::move(efects));
  // Set after the miss branch has read it, so that the cheer goes to the previous handler and not
  // to this dolphin.
  VolleyballController::_whoSubmit() = this;
}

void DolphinsFamilyMember::BallFall(Ball& ball) {
  Play(AnimationState::Fall);
  Player::BallFall(ball);
}

void DolphinsFamilyMember::Hoax(Ball& ball) { PassWithin(ball, members(), Probability()); }

void DolphinsFamilyMember::ResetSkills() {
  // Only a dolphin side with player logic resets skill buttons, under side number 2; the family
  // uses 1.
  if (logic == Logic::Player) {
    for (const Ball::Efects skill : Efects) Ui::UiSkillButton::ResetSkill(2, skill);
  }
  Efects.clear();
}

}  // namespace Assets::Scripts::Game
