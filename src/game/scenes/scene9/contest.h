#pragma once

#include <optional>

#include "game/scenes/scene9/swipe.h"
#include "game/toolkit/records.h"
#include "game/toolkit/story_scene.h"

namespace engine {
class Animator;
class Camera;
class Water;
class WorldText;
}  // namespace engine

// The water-trampoline contest. It sits on the camera: the family jump one after the other, the child swipes along
// the arrow for tricks and points, and the podium ends it. The jump is in trampoline_jump.cpp, the swipes and the
// points in swipe_tricks.cpp.
class Scene10 final : public StoryScene {
 public:
  enum class Scene10_GameType { none, run, up, down, afterFall };

  static void Describe(Schema<Scene10>& schema);
  static Ref<Scene10> instance() { return *instance_; }

  // The jump of one family member, from the run-up to the line after the swim.
  Steps JumpGame(Ref<PlayerController> jumper);

  // A trick with a direction, or with none for a tap on the jumper.
  void Right() { DoTrick(SwipeDirection::right); }
  void Left() { DoTrick(SwipeDirection::left); }
  void Up() { DoTrick(SwipeDirection::up); }
  void Down() { DoTrick(SwipeDirection::down); }
  void Hit();
  void DoTrick(SwipeDirection direction);

  void SetTargetSwipeDirection();
  void SwipeRawDone();
  void HideResetRawTask();
  void RefreshTextPoints(std::optional<float> points);
  void TextEffect();
  Steps PushText(float points);

  SwipeDirection targetSwipeDirection() const { return targetSwipeDirection_; }
  Scene10_GameType currentGameType() const { return currentGameType_; }
  const std::vector<TrickDescription>& tricks() const { return list_Tricks; }

  void OnLoaded() override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  Steps Process();
  Steps Tramplin(Ref<PlayerController> jumper);
  Steps Tutorial(Ref<PlayerController> jumper);
  Steps DoRandomHelperTrick();
  Steps Podium();
  void SpawnClouds(float x);
  void ReadSwipes();
  void TrackTrick();
  void FollowJumper();
  // Keeps the swimmers in the water whole in the view, or wholly out of it.
  void FrameTheSwimmers(const Camera& camera);
  Ref<SceneObject> MakeHolder(const Ref<PlayerController>& jumper);

  static inline Slot<Ref<Scene10>> instance_;

  // Set in the scene.
  std::vector<TrickDescription> list_Tricks;
  Ref<SceneObject> cloudsTemplate, arrow;
  // The running points on screen, put away for the podium.
  Ref<SceneObject> scorePanel;
  Vec3 immediateSpawnPos{0}, defaultSpawnPos{0};
  float timeSpawnClouds = 10;
  float flySpeed = 5;

  float countDouwn = 0;
  bool isTutorialNeed = false, bIsInFlyNow = false, bIsSwipeEnabled = false;
  Scene10_GameType currentGameType_ = Scene10_GameType::none;
  Ref<PlayerController> currentCharacter;
  Ref<Animator> animCurrentPlayer, finger, animTramplin;
  SwipeDirection targetSwipeDirection_ = SwipeDirection::none;
  bool isCorrectSwipe = false;
  std::optional<TrickDescription> currentTrick;
  bool animBeenStarted = false;
  bool activeInput = false;
  Vec2 currentPos{0};
  // The view goes no further left while the swim is framed.
  float swimViewLeftmost = 0;
  Ref<SceneObject> fingerObject, trTutorialPoint, tTrampPointToAnimTramp, trPointDive, trPierEnd, goSourceText;
  Ref<WorldText> TextPoints;
  Ref<Water> sea;
};
