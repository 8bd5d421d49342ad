/*
 * Moves a character between points, with its footsteps, and lets it speak. Walk only sets the
 * target, the size and the direction; OnFrame does the moving, and on arrival ReachPoint takes the
 * next queued point or ends the walk. Speech is polled: the Talk methods share soundHash_, where 0
 * means that no line is on, and they all end in FollowLine, which moves the mouth and clears the
 * id.
 */
#include "game/shell/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/static_params.h"

namespace {

constexpr float kFootstepVolume = 0.5f;
constexpr float kSlowest = 0.6f, kFastest = 1.5f;
constexpr int kLeastSecondsAtOneSpeed = 3, kMostSecondsAtOneSpeed = 5;

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
  schema.Field("playerType", &PlayerController::playerType);
  schema.Field("walkSpeed", &PlayerController::walkSpeed);
  schema.Field("currentWalkAnimType", &PlayerController::currentWalkAnimType_);
  schema.Field("isWalkSound", &PlayerController::isWalkSound);
  schema.Field("curWalkSoundType", &PlayerController::curWalkSoundType);
  schema.Action("CallAnimEnded", &PlayerController::CallAnimEnded);
}

void PlayerController::OnCreated() {
  // The reference for every later walk: each one aims at this size or a multiple of it.
  defaultPlayerSize_ = object().local_scale();
  if (playerType == PlayerType::other) VarySpeed();
  animPlayer()->SetFloat("RandomOffset", Random::Float());
  walkSrc_ = object().Add<SoundSource>();
  walkSrc_->set_volume(kFootstepVolume);
}

Ref<Animator> PlayerController::animPlayer() const { return Get<Animator>(); }

// Draws a new animation speed and calls itself again after 3 to 5 seconds, so the change goes on
// for as long as the character lives. The + 1 lets 5 be drawn too.
void PlayerController::VarySpeed() {
  animPlayer()->set_speed(Random::Float(kSlowest, kFastest));
  const int seconds = Random::Int(kLeastSecondsAtOneSpeed, kMostSecondsAtOneSpeed + 1);
  CallLater(static_cast<float>(seconds), {this, &PlayerController::VarySpeed});
}

void PlayerController::Walk(std::string_view point) { Walk(RequireObject(point)->xy()); }

void PlayerController::Walk(std::string_view point, float scale) {
  Walk(point);
  // Walk has just set the target back to the default size, so the factor applies to that and not
  // to the present size. A default of 1 and a scale of 0.5 always aim at 0.5.
  targetPlayerSize_ *= scale;
  // Measured after Walk, which sets targetPosition_.
  distanseForScale_ = Distance(object().xy(), targetPosition_);
}

void PlayerController::Walk(float x_distance, float y_distance) { Walk(object().xy() + Vec2(x_distance, y_distance)); }

void PlayerController::Walk(Vec2 target) {
  targetPosition_ = target;
  targetPlayerSize_ = Vec2(defaultPlayerSize_);
  AutoSetDirection(target);
  list_WalkQueue_.clear();
  walkNow_ = true;
}

// Has to come after Walk, which empties the queue; a point added before it is lost.
void PlayerController::WalkAddQueue(std::string_view point) {
  list_WalkQueue_.push_back(RequireObject(point)->xy());
  Log::Info("WalkAddQueue");
}

// With inverse, an angle of 0 means facing right, so the character turns left, and otherwise
// right. With none it keeps the way it faces.
void PlayerController::WalkStop(WalkDirection direction) {
  if (direction == WalkDirection::inverse) {
    FaceLeft(object().angles().y == 0);
  } else if (direction != WalkDirection::none) {
    FaceLeft(direction == WalkDirection::left);
  }
  walkNow_ = false;
  SetWalkBool(false);
}

// A target straight above or below counts as left.
void PlayerController::AutoSetDirection(Vec2 target) { FaceLeft(target.x <= object().xy().x); }

void PlayerController::FaceLeft(bool left) { object().set_angles({0, left ? 180 : 0, 0}); }

// The bool is chosen by the current type, so a type changed in mid-walk would leave the old bool
// raised after the stop.
void PlayerController::SetWalkBool(bool walking) { animPlayer()->SetBool(EnumName(currentWalkAnimType_), walking); }

void PlayerController::OnFrame() {
  if (!walkNow_) return;
  SetWalkBool(true);
  object().set_position(MoveTowards(object().xy(), targetPosition_, walkSpeed * Time::delta()));
  Vec2 size = targetPlayerSize_;
  // The size changes by 1 / distance a second: after a walk set up over 4 units, by 0.25. While no
  // walk has had a scale, the size jumps straight to its target.
  if (distanseForScale_ > 0) size = MoveTowards(Vec2(object().local_scale()), size, Time::delta() / distanseForScale_);
  object().set_local_scale(Vec3(size, 0));
  KeepFootstepsGoing();
  // Exact equality works because MoveTowards ends on the target itself instead of passing it.
  if (object().xy() == targetPosition_) ReachPoint();
}

void PlayerController::KeepFootstepsGoing() {
  // A new step clip starts only when the last one has run out, so the steps never overlap.
  if (!isWalkSound || !StaticParams::isSound() || walkSrc_->playing()) return;
  walkSrc_->Play(SoundEffectsController::SelectSingle(EnumName(curWalkSoundType)));
}

void PlayerController::ReachPoint() {
  if (list_WalkQueue_.empty()) {
    // Arrival keeps the direction of the walk.
    WalkStop(WalkDirection::none);
    walkSrc_->Stop();
    return;
  }
  targetPosition_ = list_WalkQueue_.front();
  list_WalkQueue_.pop_front();
  AutoSetDirection(targetPosition_);
}

bool PlayerController::Talk(std::string_view clip, bool strict) {
  // Only the first call starts the line. While it plays, later calls just ask about it, and a
  // different clip name is ignored.
  if (soundHash_ == 0) {
    SoundEffectsController::StopAll();
    soundHash_ = SoundEffectsController::StopAnd_Play_By_Name_Once(clip, strict);
  }
  return FollowLine();
}

bool PlayerController::TalkDelayed(std::string_view clip, bool /*strict*/) {
  if (soundHash_ == 0) soundHash_ = SoundEffectsController::Play_By_Name(clip);
  return FollowLine();
}

bool PlayerController::TalkDelayed_RandomPhrase(const std::vector<std::string>& clips, bool strict) {
  if (soundHash_ == 0) soundHash_ = SoundEffectsController::StopAnd_Play_By_Name_Random(clips, strict);
  return FollowLine();
}

bool PlayerController::FollowLine() {
  const bool still_playing = SoundEffectsController::IsThisClipEnded(soundHash_);
  SimulateIdleTalking(still_playing);
  // The id is free again, so a caller that asks once more after a false answer starts the line
  // anew.
  if (!still_playing) soundHash_ = 0;
  return still_playing;
}

void PlayerController::StopTalking() {
  SoundEffectsController::StopAll();
  SimulateIdleTalking(false);
  soundHash_ = 0;
}

void PlayerController::SimulateIdleTalking(bool talking) { animPlayer()->SetBool("IdleTalking", talking); }

void PlayerController::Sit() { animPlayer()->SetBool("sitIdle", true); }

bool PlayerController::CheckAnim(std::string_view state) const {
  const Ref<Animator> animator = animPlayer();
  // More than 1 round means that the clip has run through once: 0.6 is too early, 1.2 is enough.
  // During a blend the answer is still false.
  return animator->state() == state && animator->rounds_played() > 1 && !animator->blending();
}
