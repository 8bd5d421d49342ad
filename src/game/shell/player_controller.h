#pragma once

#include <array>
#include <deque>

#include "engine/prelude.h"

namespace engine {
class Animator;
class SoundSource;
}  // namespace engine

// The names begin the keys of the saved clothes. `other` moves at a speed of its own, so that a crowd is not in step.
enum class PlayerType { zUna, marvik, mama, pApa, other, nonBruloCharacter };
// What belongs to each of the family, given as {the girl's, the boy's, the mother's, the father's}, or `other` for
// anyone else.
template <class T>
T ForFamily(PlayerType member, const std::array<T, 4>& family, T other) {
  switch (member) {
    case PlayerType::zUna:
      return family[0];
    case PlayerType::marvik:
      return family[1];
    case PlayerType::mama:
      return family[2];
    case PlayerType::pApa:
      return family[3];
    default:
      return other;
  }
}
// The names are those of the animator's bools.
enum class WalkAnimType { Walk, SpecRun, Run, BagWalk };
enum class WalkDirection { left, right, none, inverse };

// A character that walks and talks.
class PlayerController final : public Component {
 public:
  // The names are those of the clips.
  enum class WalkSoundType { walkFloor, WalkSand, walkBefJump };

  static void Describe(Schema<PlayerController>& schema);

  PlayerType playerType = PlayerType::other;
  // Units a second.
  float walkSpeed = 4.5f;
  // In the trampoline contest.
  float points = 0;
  bool isWalkSound = false;
  WalkSoundType curWalkSoundType = WalkSoundType::walkFloor;

  // Both are the character's own animator.
  Ref<Animator> animPlayer() const;
  Ref<Animator> playerAnim() const { return animPlayer(); }
  Vec3 defaultPlayerSize() const { return defaultPlayerSize_; }

  // Each walk turns the character, forgets the queue, and takes it back towards its default size. A point is an active
  // object; one that is missing throws.
  void Walk(std::string_view point);
  // Towards `scale` times the default size, the slower the longer the way. The size stays as it is on arrival.
  void Walk(std::string_view point, float scale);
  void Walk(Vec2 target);
  void Walk(float x_distance, float y_distance = 0);
  // A further point of the walk that has begun.
  void WalkAddQueue(std::string_view point);
  void WalkStop(WalkDirection direction);
  bool WalkCheck() const { return walkNow_; }
  // While it stands.
  void WalkSetWalkAnimType(WalkAnimType type) { currentWalkAnimType_ = type; }
  void AutoSetDirection(Vec2 target);

  // The talk polls. The first call starts the line; ask again each frame until the answer is false.

  // Cuts in.
  bool Talk(std::string_view clip, bool strict = false);
  // Says nothing when the voice channel is busy.
  bool TalkDelayed(std::string_view clip, bool strict = false);
  bool TalkDelayed_RandomPhrase(const std::vector<std::string>& clips, bool strict = false);
  // Stops everyone's lines.
  void StopTalking();
  // Moves the mouth without a line.
  void SimulateIdleTalking(bool talking);

  void Sit();
  // It is in that state, and has played it through.
  bool CheckAnim(std::string_view state) const;
  // An animation event.
  void CallAnimEnded() { OnAnimationEnded(); }
  static inline StaticEvent<> OnAnimationEnded;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void VarySpeed();
  void FaceLeft(bool left);
  void SetWalkBool(bool walking);
  void KeepFootstepsGoing();
  void ReachPoint();
  bool FollowLine();

  Vec3 defaultPlayerSize_{1};
  Ref<SoundSource> walkSrc_;
  WalkAnimType currentWalkAnimType_ = WalkAnimType::Walk;
  bool walkNow_ = false;
  Vec2 targetPosition_{0}, targetPlayerSize_{1};
  std::deque<Vec2> list_WalkQueue_;
  // The length of the last walk that was given a scale.
  float distanseForScale_ = 0;
  // The id of the clip that it is saying, or 0.
  int soundHash_ = 0;
};
