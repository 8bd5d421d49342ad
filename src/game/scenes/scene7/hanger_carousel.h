#pragma once

#include "game/prelude.h"

// A hanger of a clothes panel's carousel: a direct child of the carousel object, with garments below it.
class SmoothScroll final : public Component {
 public:
  static void Describe(Schema<SmoothScroll>& schema);
  // A hanger that still holds a garment stays in the carousel when it comes round.
  bool isNeedScroll = true;
};

// The endless rail of a clothes panel. A swipe anywhere drags the hangers sideways, a released swipe glides on and
// slows down, a hanger that leaves at one end comes back in at the other, and while a character is being dressed and
// nobody touches the screen the rail drifts by itself. A touch plays the hangers' sound until it ends. A hanger whose
// garment has been taken drops out of the rail where hangers come back in, and rejoins when a garment is back on it.
// The carousels of a scene share their motion. Nothing moves while the game is paused.
class ScrollBase final : public Component {
 public:
  static void Describe(Schema<ScrollBase>& schema);

  static constexpr float kMostStep = 1, kDriftStep = 0.04f, kIdleBeforeDrift = 0.1f, kStillDragEnds = 1;

  float distanceBetween = 1, fResistanceFactor = 0.9f, fStopThreashold = 0.01f;
  std::vector<Ref<SmoothScroll>> list_items;
  Ref<SceneObject> BorderPosLeft, BorderPosRight, lastLeftMove, lastRightMove;
  Vec3 v3StartPos{0}, v3LastPos{0};
  double fStartTime = 0;
  bool isLasrRightScroll = false;
  float dragTimer = 0, timerNoAction = 0;

  // Shared by every carousel.
  static bool bIsDragNow() { return *bIsDragNow_; }
  static bool bTranslating() { return *bTranslating_; }
  static float dragX() { return *dragX_; }
  static Vec3 v3Delta() { return *v3Delta_; }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static inline Slot<bool> bIsDragNow_, bTranslating_;
  static inline Slot<float> dragX_;
  static inline Slot<Vec3> v3Delta_;

  static Vec3 HitPoint();
  void FindEnds();
  void WrapAround();
  void DropOut();
  void Rejoin();
  void MoveAll(float dx);
  void Touch();
  void Drift();
};
